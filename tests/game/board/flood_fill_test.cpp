/*
 * Checks board::floodFill for the cells it returns and for their order, since the expected lists
 * are compared as described text. A table covers shapes, edges and starts that hold no piece, and
 * a separate test fills the whole board.
 */
#include "game/board/flood_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/board_fixture.h"

namespace {

using board::Cell;
using board_fixture::describe;
using board_fixture::gridFromRows;

struct FillCase {
    const char* name;
    std::vector<std::string_view> rows;
    Cell start;
    std::vector<Cell> expected;
};

// Inputs: a small board and a start cell. Expected: the group in breadth-first order, start
// first, each piece's neighbours taken up, down, left, right.
TEST(FloodFill, FindsTheGroupInItsOrder) {
    // In the ring case (8,1) can be reached from (8,0) and from (8,2), yet it must appear once.
    // Its turn comes last because both corners are taken before either one's neighbours.
    const std::vector<FillCase> cases = {
        {"plus: up, down, left, right", {".R.", "RRR", ".R."}, {7, 1}, {{7, 1}, {6, 1}, {8, 1}, {7, 0}, {7, 2}}},
        {"breadth before depth", {"RRRR", "R..."}, {7, 0}, {{7, 0}, {8, 0}, {7, 1}, {7, 2}, {7, 3}}},
        {"other colours and diagonals split groups", {"RG", "GR"}, {7, 0}, {{7, 0}}},
        {"ring reached from both sides", {"GGG", "G.G", "GGG"}, {6, 1},
         {{6, 1}, {6, 0}, {6, 2}, {7, 0}, {7, 2}, {8, 0}, {8, 2}, {8, 1}}},
        {"start on the bottom-right corner", {"........B", "........B"}, {8, 8}, {{8, 8}, {7, 8}}},
        {"empty cell", {"R."}, {8, 1}, {}},
        {"off the grid", {"R"}, {9, 0}, {}},
        {"negative column", {"R"}, {8, -1}, {}},
    };
    for (const FillCase& c : cases) {
        const board::Grid grid = gridFromRows(c.rows);
        EXPECT_EQ(describe(board::floodFill(grid, c.start)), describe(c.expected)) << c.name;
    }
}

TEST(FloodFill, TakesAWholeBoardOfOneColourOnce) {
    board::Grid grid;
    for (int r = 0; r < board::kSize; ++r) {
        for (int c = 0; c < board::kSize; ++c) {
            grid.set(r, c, 2);
        }
    }
    const std::vector<Cell> group = board::floodFill(grid, {4, 4});
    // Stops the test on a wrong size, since front() on an empty vector is undefined.
    ASSERT_EQ(group.size(), 81u);
    EXPECT_EQ(group.front(), (Cell{4, 4}));
    // The size alone would miss a repeated cell hiding a skipped one, so each cell is counted at
    // row * 9 + col; (4,4) goes to 40.
    std::vector<int> hits(81, 0);
    for (const Cell c : group) {
        ++hits[static_cast<std::size_t>(c.row * 9 + c.col)];
    }
    EXPECT_EQ(std::count(hits.begin(), hits.end(), 1), 81);
}

}  // namespace
