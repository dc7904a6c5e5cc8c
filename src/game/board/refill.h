#pragma once
// The time board never runs empty: after the fall, every empty cell gets a new random piece.

#include <vector>

#include "game/board/grid.h"

namespace board {

// Fills every empty cell with Random48::below(5), column by column from the left and, within a
// column, from the lowest empty cell up. Appends the filled cells to created when given.
void refill(Grid& grid, std::vector<Cell>* created = nullptr);

}  // namespace board
