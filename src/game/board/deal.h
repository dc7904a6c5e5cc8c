#pragma once
// A fresh board: every cell gets one of the five colours, drawn row by row from the game's
// random source. Nothing guarantees or avoids groups.

#include <cstdint>

#include "game/board/grid.h"

namespace board {

// Fills every cell with Random48::below(5), rows 0..8, columns 0..8. Does not seed.
void dealColours(Grid& grid);

// The seeding point of a new board: the clock's seconds plus one draw (a forced seed wins).
// Returns the 32 bits the generator was seeded with, so the board can be dealt again.
std::uint32_t seedForNewBoard();
// Seeds the generator with exactly this seed (a board dealt again), whatever seed is forced.
void seedBoard(std::uint32_t seed);

}  // namespace board
