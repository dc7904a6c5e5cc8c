#pragma once
// PlanService: the board's best play, worked out off the frame for a screen. A screen asks for
// the plan of a grid (its par, the cells to pop in order, the pieces left) priced with this
// player's colour upgrade levels as they are at the moment of asking, and gets the answer on the
// main thread during a later frame. The solver runs on the background worker (in slices of the
// frames in the browser); headless runs deliver in the frame after the request, every time.
//
//   m_plan = PlanService::request(grid, [this](const board::SolverResult& r) { showPar(r.par); });
//
// The returned handle is the subscription: keep it as a member of the screen; when the screen
// goes away (or asks again, assigning the new handle over the old), the old answer is never
// delivered. The par at deal time and the hint both ask this way; a hint asked on a board that
// has changed since simply asks again.
// Main thread only.

#include <functional>

#include "engine/core/background_work.h"
#include "game/board/grid.h"
#include "game/board/solver.h"

class PlanService {
public:
    using Done = std::function<void(const board::SolverResult&)>;

    // Width 50 with a one-second safety cap by default; a full board takes about 26 ms on one
    // desktop core.
    static sf::WorkHandle request(const board::Grid& grid, Done done, board::SolverOptions options = {});

    // The points of a pop for this player now: the five colours' upgrade levels read once, so the
    // worker never reads the player record.
    static board::PopScore playerScoring();
};
