#include "game/app/plan_service.h"

#include <array>
#include <memory>
#include <utility>

#include "game/board/gain.h"
#include "game/data/game_data.h"

sf::WorkHandle PlanService::request(const board::Grid& grid, Done done, board::SolverOptions options) {
    // Built here, on the main thread: the solver tables the scoring in its constructor.
    auto solver = std::make_shared<board::Solver>(grid, options, playerScoring());
    return sf::BackgroundWork::getInstance().submit(
        [solver] {
            solver->step();
            return solver->done();
        },
        [solver, done = std::move(done)] {
            if (done) done(solver->result());
        });
}

board::PopScore PlanService::playerScoring() {
    struct Row {
        int up = 0;
        int add = 0;
    };
    GAMEDATA* data = GAMEDATA::getInstance();
    // The last row prices codes outside the colours at upgrade level 1, as the boards do.
    std::array<Row, board::kColourCount + 1> rows{};
    for (int colour = 0; colour <= board::kColourCount; ++colour) {
        const int level = colour < board::kColourCount ? data->getStarLevel(colour) : 1;
        rows[static_cast<std::size_t>(colour)] = Row{data->getStarUpScore(level), data->getStarScoreAdd(level)};
    }
    return [rows](int colour, int count) {
        const Row& r = rows[static_cast<std::size_t>(board::isColour(colour) ? colour : board::kColourCount)];
        return board::popGain(r.up, r.add, count);
    };
}
