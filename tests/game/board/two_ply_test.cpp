#include "game/board/two_ply.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "common/board_fixture.h"
#include "game/board/flood_fill.h"
#include "game/board/gain.h"

namespace {

using board_fixture::gridFromRows;

int flatScore(int, int count) { return board::popGain(5, 0, count); }

// Inputs: small boards. Expected: the two-ply player's total, pieces left, and a plan that
// replays on the shared rules to that total.
TEST(TwoPly, PlaysSmallBoardsToTheirKnownEnd) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        int points;
        int left;
        std::size_t pops;
    };
    const std::vector<Case> cases = {
        {"no pair: every piece is left", {"RGB"}, board::leftBonus(3), 3, 0},
        // Largest-first takes the first red pair and ends on three pairs (60); the reply after
        // the blues joins the reds into four.
        {"the reply decides the first pop", {"R..R", "RBBR"}, 20 + 80 + 2000, 0, 2},
        {"other codes are never popped", {"XX", "RR"}, 20 + board::leftBonus(2), 2, 1},
    };
    for (const Case& c : cases) {
        const board::Grid grid = gridFromRows(c.rows);
        const board::PlayOut out = board::playTwoPly(grid, flatScore);
        EXPECT_EQ(out.points, c.points) << c.name;
        EXPECT_EQ(out.left, c.left) << c.name;
        ASSERT_EQ(out.plan.size(), c.pops) << c.name;
        board::Grid replay = grid;
        int points = 0;
        for (const board::Cell cell : out.plan) {
            ASSERT_GE(board::floodFill(replay, cell).size(), 2u) << c.name;
            points += flatScore(replay.at(cell), board::popAndSettle(replay, cell));
        }
        EXPECT_EQ(points + board::leftBonus(replay.count()), c.points) << c.name;
    }
}

}  // namespace
