#pragma once
// A fresh board: every cell gets one of the five colours, drawn row by row from the game's
// random source. Nothing guarantees or avoids groups.

#include "game/board/grid.h"

namespace board {

// Fills every cell with Random48::below(5), rows 0..8, columns 0..8. Does not seed.
void dealColours(Grid& grid);

// The seeding point of a new board: the clock's seconds plus one draw (a forced seed wins).
void seedForNewBoard();

}  // namespace board
