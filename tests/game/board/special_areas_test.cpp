#include "game/board/special_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/board_fixture.h"

namespace {

using board::Cell;
using board_fixture::describe;
using board_fixture::gridFromRows;

board::Grid fullOf(char letter) {
    const std::string row(9, letter);
    return gridFromRows({row, row, row, row, row, row, row, row, row});
}

TEST(SpecialAreas, ReachGrowsWithThePlayerLevel) {
    const std::vector<std::pair<int, int>> cases = {{0, 9}, {1, 9}, {9, 9}, {10, 11}, {12, 13}, {14, 15}, {15, 15}, {30, 15}};
    for (const auto& [level, reach] : cases) {
        EXPECT_EQ(board::bombReach(level), reach) << "level " << level;
    }
}

struct AreaCase {
    const char* name;
    board::Grid grid;
    Cell at;
    int n;
    std::vector<Cell> expected;
};

// Inputs: a board, the bomb's cell and its reach. Expected: the 3 x 3 square whole (upper-right
// first), then the outer squares in scan order until the reach is met.
TEST(SpecialAreas, BombTakesSquaresUpToItsReach) {
    board::Grid withBombs = fullOf('G');
    withBombs.set(3, 3, board::kSuperBomb);
    withBombs.set(5, 4, board::kEmpty);
    const std::vector<AreaCase> cases = {
        {"level 9: the 3 x 3 square", fullOf('G'), {4, 4}, 9,
         {{3, 5}, {3, 4}, {3, 3}, {4, 5}, {4, 4}, {4, 3}, {5, 5}, {5, 4}, {5, 3}}},
        {"level 10: two more from the 5 x 5 ring", fullOf('G'), {4, 4}, 11,
         {{3, 5}, {3, 4}, {3, 3}, {4, 5}, {4, 4}, {4, 3}, {5, 5}, {5, 4}, {5, 3}, {2, 6}, {2, 5}}},
        {"corner: the square is clipped and the next ring fills in", fullOf('G'), {0, 0}, 9,
         {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"super bombs and empty cells are skipped", withBombs, {4, 4}, 9,
         {{3, 5}, {3, 4}, {4, 5}, {4, 4}, {4, 3}, {5, 5}, {5, 3}, {2, 6}, {2, 5}}},
    };
    for (const AreaCase& c : cases) {
        EXPECT_EQ(describe(board::bombArea(c.grid, c.at, c.n)), describe(c.expected)) << c.name;
    }
    const std::vector<Cell> widest = board::bombArea(fullOf('G'), {4, 4}, 15);
    EXPECT_EQ(widest.size(), 15u);
}

TEST(SpecialAreas, BombOnASparseBoardTakesWhatTheSevenSquareHolds) {
    const board::Grid grid = gridFromRows({"R.......G", "X"});
    EXPECT_EQ(describe(board::bombArea(grid, {8, 0}, 9)), describe({{7, 0}, {8, 0}}));
}

TEST(SpecialAreas, SuperBombInACornerTakesItsRowAndColumn) {
    board::Grid grid = fullOf('B');
    grid.set(0, 0, board::kSuperBomb);
    std::vector<Cell> cross = board::superBombCross(grid, {0, 0});
    EXPECT_EQ(cross.size(), 17u);
    EXPECT_EQ(cross.front(), (Cell{1, 0}));
    EXPECT_EQ(cross.back(), (Cell{0, 0}));

    grid.set(0, 5, board::kSuperBomb);
    grid.set(3, 0, board::kEmpty);
    cross = board::superBombCross(grid, {0, 0});
    EXPECT_EQ(cross.size(), 15u);
    EXPECT_EQ(std::count(cross.begin(), cross.end(), Cell{0, 5}), 0);
}

TEST(SpecialAreas, SuperBombCrossOrder) {
    board::Grid grid = fullOf('Y');
    grid.set(1, 1, board::kSuperBomb);
    EXPECT_EQ(describe(board::superBombCross(grid, {1, 1})).substr(0, 40),
              describe({{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}).substr(0, 40));
    const std::vector<Cell> cross = board::superBombCross(grid, {1, 1});
    EXPECT_EQ(cross[8], (Cell{1, 0}));
    EXPECT_EQ(cross[9], (Cell{1, 2}));
}

// Inputs: a hole and a colour. Expected: up to n pieces of that colour from the top-left, the
// last found first, the hole last.
TEST(SpecialAreas, BlackHoleSwallowsOneColour) {
    const board::Grid grid = gridFromRows({"R.G.R", "GRH.R", "RRRRR"});
    EXPECT_EQ(describe(board::blackHoleArea(grid, {7, 2}, 3, 3)), describe({{7, 1}, {6, 4}, {6, 0}, {7, 2}}));
    EXPECT_EQ(board::blackHoleArea(grid, {7, 2}, 3, 15).size(), 10u);  // all nine reds and the hole
    EXPECT_EQ(describe(board::blackHoleArea(grid, {7, 2}, 4, 9)), describe({{7, 2}}));
}

TEST(SpecialAreas, SplashRecoloursAroundItsCentre) {
    board::Grid grid = fullOf('B');
    grid.set(2, 2, 3);
    const board::Splash nine = board::splashArea(grid, 0, 0, 1, 9);
    EXPECT_EQ(nine.centre, (Cell{2, 2}));
    EXPECT_EQ(nine.colour, 3);
    EXPECT_EQ(describe(nine.cells), describe({{1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}, {2, 1}, {3, 3}, {3, 2}, {3, 1}}));

    const board::Splash eleven = board::splashArea(grid, 0, 0, 1, 11);
    EXPECT_EQ(describe(eleven.cells).substr(describe(nine.cells).size()), describe({{0, 4}, {0, 3}}));
}

// Inputs: a super bomb at the first centre, so the centre shifts to (a + 4, b + 3). Expected: in
// the grid it gives its colour; off the board (a = 5) or on an empty cell or another special the
// tapped piece's colour is used, and only cells inside the grid are recoloured, wider squares
// listing cells again.
TEST(SpecialAreas, SplashCentreShiftsAwayFromASuperBomb) {
    board::Grid grid = fullOf('G');
    grid.set(3, 4, board::kSuperBomb);  // a = 1, b = 2
    grid.set(5, 5, 4);
    const board::Splash shifted = board::splashArea(grid, 1, 2, 0, 9);
    EXPECT_EQ(shifted.centre, (Cell{5, 5}));
    EXPECT_EQ(shifted.colour, 4);

    grid.set(5, 5, board::kEmpty);
    EXPECT_EQ(board::splashArea(grid, 1, 2, 2, 9).colour, 2);
    grid.set(5, 5, board::kSuperBomb);
    EXPECT_EQ(board::splashArea(grid, 1, 2, 2, 9).colour, 2);

    board::Grid edge = fullOf('G');
    edge.set(7, 4, board::kSuperBomb);  // a = 5, b = 2: the shifted centre is (9, 5)
    const board::Splash off = board::splashArea(edge, 5, 2, 3, 15);
    EXPECT_EQ(off.centre, (Cell{9, 5}));
    EXPECT_EQ(off.colour, 3);
    ASSERT_EQ(off.cells.size(), 15u);
    for (const Cell c : off.cells) {
        EXPECT_TRUE(board::isInside(c));
    }
    EXPECT_EQ(describe({off.cells.begin(), off.cells.begin() + 3}), describe({{8, 6}, {8, 5}, {8, 4}}));
    EXPECT_GT(std::count(off.cells.begin(), off.cells.end(), Cell{8, 5}), 1);
}

}  // namespace
