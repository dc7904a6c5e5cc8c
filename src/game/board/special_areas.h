#pragma once
// What the time board's special pieces take when popped, and what the colour splash recolours,
// as lists of cells in the order the board removes or replaces them.

#include <vector>

#include "game/board/grid.h"

namespace board {

inline constexpr int kSuperBomb = 6;
inline constexpr int kBomb = 7;
inline constexpr int kBlackHole = 8;

// How many pieces a bomb, black hole or colour splash reaches at a player level: 9 up to level
// 9, level + 1 from 10 to 14, 15 from level 15.
int bombReach(int personLevel);

// The cross of a super bomb at t: its column upwards then downwards, its row leftwards then
// rightwards, skipping empty cells and other super bombs; t itself last.
std::vector<Cell> superBombCross(const Grid& grid, Cell t);

// A bomb at b takes its 3 x 3 square whole, then pieces of the 5 x 5 and 7 x 7 squares until it
// holds n. Each square is scanned row by row from the top, right to left within a row; empty
// cells and super bombs are skipped.
std::vector<Cell> bombArea(const Grid& grid, Cell b, int n);

// A black hole at h swallows up to n pieces of colour, scanned row by row from the top-left; the
// list has the last found first and the hole last.
std::vector<Cell> blackHoleArea(const Grid& grid, Cell h, int colour, int n);

struct Splash {
    Cell centre;
    int colour = kEmpty;
    // Cells to recolour, in order; a cell reached again by a wider square is listed again.
    std::vector<Cell> cells;
};

// The colour splash with the draws a, b (each 0..5): centre (a + 2, b + 2), or (a + 4, b + 3)
// when that holds a super bomb. The patch takes the centre's colour, or fallbackColour when the
// centre is off the board, empty or not an ordinary colour. The 3 x 3 square is recoloured whole,
// the 5 x 5 and 7 x 7 squares only until n cells have been recoloured; super bombs are skipped.
Splash splashArea(const Grid& grid, int a, int b, int fallbackColour, int n);

}  // namespace board
