#pragma once
// Every group of two or more on a board, for players that search for a move (the simulator, a
// hint) rather than tap a cell.

#include <vector>

#include "game/board/grid.h"

namespace board {

struct Group {
    Cell first;      // the top-left-most piece of the group in row-major order
    int size = 0;
    int colour = kEmpty;
};

// Groups of at least two pieces, ordered by their first cell in row-major order.
std::vector<Group> listGroups(const Grid& grid);

// Removes the group of start and settles the board (fall and close). Returns the group's size
// (0 for an empty cell). A lone piece is removed too: callers pass groups of two or more.
int popAndSettle(Grid& grid, Cell start);

}  // namespace board
