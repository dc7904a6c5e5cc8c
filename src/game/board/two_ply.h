#pragma once
// The two-ply player: tries every group, then the best reply to it, and pops the first of the
// best pair. Each pop is valued by its points plus the leftover bonus wherever play ends. It is
// the careful player the level targets were measured on, and the floor of the solver's par.
// Deterministic: ties keep the earlier group in row-major order. Pure functions of their
// arguments, safe on any thread.

#include <functional>
#include <vector>

#include "game/board/grid.h"
#include "game/board/groups.h"

namespace board {

// Points of popping count pieces of colour.
using GroupPoints = std::function<int(int colour, int count)>;

// Groups a player may pop: two or more pieces of one of the five colours (other codes stay).
std::vector<Group> colourGroups(const Grid& grid);

// The group of groups (colourGroups of grid, not empty) the two-ply player pops next.
const Group& pickTwoPly(const Grid& grid, const std::vector<Group>& groups, const GroupPoints& points);

struct PlayOut {
    int points = 0;          // pops plus the leftover bonus
    std::vector<Cell> plan;  // one cell of each group popped, in order
    int left = 0;            // pieces left when no pair remained
};

// Plays grid with the two-ply player until no pair is left.
PlayOut playTwoPly(Grid grid, const GroupPoints& points);

}  // namespace board
