/*
 * Runs board::isEnded over a table of small boards and compares each answer with the expected one.
 * The boards cover touching pairs in both directions, pairs at the edges, and pieces that meet
 * only diagonally or across a gap.
 */
#include "game/board/end_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/board_fixture.h"

namespace {

struct EndCase {
    const char* name;
    std::vector<std::string_view> rows;
    bool ended;
};

// Inputs: a board. Expected: ended exactly when no two same-coloured pieces touch.
TEST(EndTest, EndsWhenNoPairTouches) {
    // Rows are bottom-aligned, so the top-row case needs nine strings to put its pair in row 0.
    const std::vector<EndCase> cases = {
        {"empty board", {}, true},
        {"one piece", {"R"}, true},
        {"pair side by side", {"RR"}, false},
        {"pair one above the other", {"R", "R"}, false},
        {"diagonal only", {"RG", "GR"}, true},
        {"pair on the right edge", {"........G", "........G"}, false},
        {"pair in the top row", {"GG", ".", ".", ".", ".", ".", ".", ".", "."}, false},
        {"pieces apart across a gap", {"R.R"}, true},
        {"full checkerboard",
         {"RGRGRGRGR", "GRGRGRGRG", "RGRGRGRGR", "GRGRGRGRG", "RGRGRGRGR", "GRGRGRGRG", "RGRGRGRGR", "GRGRGRGRG",
          "RGRGRGRGR"},
         true},
    };
    for (const EndCase& c : cases) {
        EXPECT_EQ(board::isEnded(board_fixture::gridFromRows(c.rows)), c.ended) << c.name;
    }
}

}  // namespace
