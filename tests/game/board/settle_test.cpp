#include "game/board/settle.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/board_fixture.h"

namespace {

using board_fixture::gridFromRows;
using board_fixture::toRows;

struct SettleCase {
    const char* name;
    std::vector<std::string_view> before;
    std::vector<std::string_view> after;
};

// Inputs: a board after a pop. Expected: columns packed at the bottom in their order, then
// empty columns closed to the left.
TEST(Settle, FallsThenClosesColumns) {
    const std::vector<SettleCase> cases = {
        {"a piece falls over a gap", {"R", ".", "G"}, {".", "R", "G"}},
        {"two gaps in a column keep the order", {"R", ".", "G", ".", "B"}, {".", ".", "R", "G", "B"}},
        {"a column empty to the top falls whole", {"Y.", "P.", "..", "GB"}, {"..", "Y.", "P.", "GB"}},
        {"one empty column closes", {"R.GB"}, {"RGB"}},
        {"two adjacent empty columns close in one step", {"R..G", "B..Y"}, {"RG", "BY"}},
        {"empty columns first", {"...R", "..GB"}, {".R", "GB"}},
        {"gaps in several columns", {"G.P", "..Y", "R.."}, {"GP", "RY"}},
        {"empty columns only on the right: nothing moves", {"RG"}, {"RG"}},
        {"a lone piece on the right edge goes to column 0", {"G", "........R"}, {"GR"}},
        {"the empty board stays empty", {}, {}},
    };
    for (const SettleCase& c : cases) {
        board::Grid grid = gridFromRows(c.before);
        board::settle(grid);
        EXPECT_EQ(toRows(grid), toRows(gridFromRows(c.after))) << c.name;
    }
}

TEST(Settle, FallAloneNeverClosesColumns) {
    board::Grid grid = gridFromRows({"R..", "..G"});
    board::fall(grid);
    EXPECT_EQ(toRows(grid), toRows(gridFromRows({"R.G"})));
}

// The boards move their sprites by replaying the reported moves on a parallel grid; replaying
// them must land every piece where the rules put its colour.
TEST(Settle, ReportedMovesReplayToTheSameBoard) {
    const board::Grid start = gridFromRows({"R.G..", "..B.Y", "P.Y.B"});
    board::Grid grid = start;
    std::vector<board::Move> moves;
    board::settle(grid, &moves);

    board::Grid replayed = start;
    for (const board::Move& m : moves) {
        ASSERT_TRUE(replayed.isEmpty(m.to));
        replayed.set(m.to, replayed.at(m.from));
        replayed.set(m.from, board::kEmpty);
    }
    EXPECT_EQ(toRows(replayed), toRows(grid));
    EXPECT_EQ(toRows(grid), toRows(gridFromRows({".G.", "RBY", "PYB"})));
}

}  // namespace
