#pragma once
// The time board never runs empty: after the fall, every empty cell gets a new random piece.

#include <vector>

#include "game/board/grid.h"

namespace board {

// The empty cells in the order they are filled: column by column from the left and, within a
// column, from the lowest empty cell up.
std::vector<Cell> vacancies(const Grid& grid);

// The colour of a new random piece: Random48::below(5).
int newPieceColour();

// Fills every empty cell, in that order, with newPieceColour(). Appends the filled cells to
// created when given.
void refill(Grid& grid, std::vector<Cell>* created = nullptr);

}  // namespace board
