#pragma once
// The group of a piece: every piece of its colour reachable through up, down, left and right
// neighbours, in breadth-first order with the start first and neighbours taken up, down, left,
// right. The highlight, the pop and the undo snapshot all rely on that order.

#include <vector>

#include "game/board/grid.h"

namespace board {

// Empty when start is off the grid or empty.
std::vector<Cell> floodFill(const Grid& grid, Cell start);

}  // namespace board
