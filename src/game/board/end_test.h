#pragma once
// Play on a level or classic board ends when no two pieces of one colour touch.

#include "game/board/grid.h"

namespace board {

// True when no piece has a same-coloured neighbour up, down, left or right (also when empty).
bool isEnded(const Grid& grid);

}  // namespace board
