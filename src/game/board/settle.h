#pragma once
// After a pop: pieces fall to the bottom of their columns, then empty columns close to the left.
// The level and classic boards do both; the time board only falls and refills instead.

#include <vector>

#include "game/board/grid.h"

namespace board {

// Packs every column at the bottom, keeping the pieces' order. Appends the moves to moves when
// given.
void fall(Grid& grid, std::vector<Move>* moves = nullptr);

// Shifts columns left over every column whose bottom cell is empty, keeping their order. Run it
// after fall, when an empty bottom cell means an empty column.
void closeColumns(Grid& grid, std::vector<Move>* moves = nullptr);

// fall, then closeColumns.
void settle(Grid& grid, std::vector<Move>* moves = nullptr);

}  // namespace board
