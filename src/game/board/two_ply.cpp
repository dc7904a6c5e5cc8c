/*
 * Plays a whole grid by looking two pops ahead. playTwoPly lists the groups, lets pickTwoPly try
 * each one on a copy of the grid, pops the winner on its own grid and repeats until no group is
 * left. bestFinalPop supplies the value of the best second pop.
 */
#include "game/board/two_ply.h"

#include <algorithm>
#include <limits>

#include "game/board/end_test.h"
#include "game/board/gain.h"

namespace board {
namespace {

// Best total of one more pop on grid: its points, plus the leftover bonus if it ends play.
int bestFinalPop(const Grid& grid, const GroupPoints& points) {
    const std::vector<Group> groups = colourGroups(grid);
    // The first pop already ended play, so its pair is worth just the bonus for what is left.
    if (groups.empty()) {
        return leftBonus(grid.count());
    }
    int best = std::numeric_limits<int>::min();
    for (const Group& g : groups) {
        Grid after = grid;
        popAndSettle(after, g.first);
        int value = points(g.colour, g.size);
        if (isEnded(after)) {
            value += leftBonus(after.count());
        }
        best = std::max(best, value);
    }
    return best;
}

}  // namespace

std::vector<Group> colourGroups(const Grid& grid) {
    std::vector<Group> groups = listGroups(grid);
    // erase_if keeps the order of the remaining groups, which the tie rule in pickTwoPly depends
    // on.
    std::erase_if(groups, [](const Group& g) { return !isColour(g.colour); });
    return groups;
}

const Group& pickTwoPly(const Grid& grid, const std::vector<Group>& groups, const GroupPoints& points) {
    // front() needs a non-empty list. The result refers into groups, so that vector must outlive
    // it.
    const Group* best = &groups.front();
    int bestValue = std::numeric_limits<int>::min();
    for (const Group& g : groups) {
        Grid after = grid;
        popAndSettle(after, g.first);
        const int value = points(g.colour, g.size) + bestFinalPop(after, points);
        // The strict comparison makes the earlier group win a tie.
        if (value > bestValue) {
            bestValue = value;
            best = &g;
        }
    }
    return *best;
}

PlayOut playTwoPly(Grid grid, const GroupPoints& points) {
    PlayOut out;
    for (;;) {
        const std::vector<Group> groups = colourGroups(grid);
        if (groups.empty()) {
            break;
        }
        // pick points into this round's groups, which popping on grid leaves untouched.
        const Group& pick = pickTwoPly(grid, groups, points);
        out.points += points(pick.colour, pick.size);
        out.plan.push_back(pick.first);
        popAndSettle(grid, pick.first);
    }
    out.left = grid.count();
    out.points += leftBonus(out.left);
    return out;
}

}  // namespace board
