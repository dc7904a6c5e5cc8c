#include "players.h"

#include <gtest/gtest.h>

#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/gain.h"
#include "game/board/solver.h"

namespace {

board::Grid dealt(long seed) {
    sf::Random48::seed(seed);
    board::Grid grid;
    board::dealColours(grid);
    return grid;
}

// Inputs: fixed dealt boards, every colour at upgrade level 1 and at a dearer level. Expected:
// the solver's par is at least what the two-ply and the greedy players score, and the beam
// player (the solver's plan replayed on the shared rules) scores exactly that par.
TEST(Players, BeamParIsAtLeastTheOtherPlayersScore) {
    const simulate::Scoring scorings[] = {{5, 0}, {12, 29}};
    for (const simulate::Scoring& scoring : scorings) {
        for (const long seed : {1L, 2L, 3L, 17L, 99L, 123L, 2024L, 31337L}) {
            const board::Grid grid = dealt(seed);
            const board::SolverResult solved = board::solve(
                grid, {.width = simulate::kBeamWidth, .budgetSeconds = 0.0},
                [&](int, int count) { return board::popGain(scoring.up, scoring.add, count); });
            const simulate::GameResult beam = simulate::playGame(grid, simulate::Player::Beam, scoring);
            const simulate::GameResult twoPly = simulate::playGame(grid, simulate::Player::TwoPly, scoring);
            const simulate::GameResult greedy = simulate::playGame(grid, simulate::Player::Greedy, scoring);
            EXPECT_EQ(beam.score, solved.par) << "seed " << seed << " up " << scoring.up;
            EXPECT_EQ(beam.left, solved.left) << "seed " << seed;
            EXPECT_GE(solved.par, twoPly.score) << "seed " << seed << " up " << scoring.up;
            EXPECT_GE(solved.par, greedy.score) << "seed " << seed << " up " << scoring.up;
        }
    }
}

TEST(Players, NamesRoundTrip) {
    for (const simulate::Player p : {simulate::Player::Greedy, simulate::Player::TwoPly, simulate::Player::Beam}) {
        simulate::Player parsed = simulate::Player::Greedy;
        ASSERT_TRUE(simulate::parsePlayer(simulate::playerName(p), parsed)) << simulate::playerName(p);
        EXPECT_EQ(parsed, p);
    }
    simulate::Player parsed = simulate::Player::Beam;
    EXPECT_FALSE(simulate::parsePlayer("wide", parsed));
}

}  // namespace
