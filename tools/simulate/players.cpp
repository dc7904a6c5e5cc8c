/*
 * Plays one board to its end with a chosen strategy and scores the game. The beam player has a
 * solver plan every pop in advance and then replays the plan, while the other two list the groups
 * anew after each pop and choose one until none is left. All of them add up the same pop gain and
 * leftover bonus, so their scores can be compared. The grid is passed by value, so the caller's
 * board stays as it was.
 */
#include "players.h"

#include <chrono>
#include <vector>

#include "game/board/gain.h"
#include "game/board/groups.h"
#include "game/board/solver.h"
#include "game/board/two_ply.h"

namespace simulate {
namespace {

// Captures a copy of scoring, so the returned function does not depend on the caller's object.
// Points depend on the count alone; the first argument is ignored.
board::GroupPoints pointsOf(const Scoring& scoring) {
    return [scoring](int, int count) { return board::popGain(scoring.up, scoring.add, count); };
}

// Needs at least one group. The result points into groups and is valid only as long as that vector
// is.
const board::Group* pickGreedy(const std::vector<board::Group>& groups) {
    const board::Group* best = &groups.front();
    for (const board::Group& g : groups) {
        // Strictly greater, so the first of several equally large groups wins and the choice is
        // repeatable.
        if (g.size > best->size) {
            best = &g;
        }
    }
    return best;
}

// The solver's plan, replayed here on the shared rules so the figures never trust its totals.
GameResult playBeam(board::Grid grid, const Scoring& scoring, int width) {
    // No cap here, so the figures are the same on any machine; the time is held against the
    // game's budget instead, to show how often the game would cut a search.
    const board::SolverOptions options{.width = width, .budgetSeconds = 0.0};
    const auto start = std::chrono::steady_clock::now();
    const board::SolverResult plan = board::solve(grid, options, pointsOf(scoring));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    GameResult result;
    for (const board::Cell cell : plan.plan) {
        // Each pop changes grid, and the next cell of the plan refers to the board after that
        // change, so the plan must be replayed in order.
        result.score += board::popGain(scoring.up, scoring.add, board::popAndSettle(grid, cell));
        ++result.pops;
    }
    result.left = grid.count();
    result.score += board::leftBonus(result.left);
    // A default SolverOptions carries the game's budget, unlike the options used above. This is
    // the one figure that depends on the machine's speed.
    result.cut = seconds > board::SolverOptions{}.budgetSeconds;
    return result;
}

}  // namespace

GameResult playGame(board::Grid grid, Player player, const Scoring& scoring, int beamWidth) {
    if (player == Player::Beam) {
        return playBeam(grid, scoring, beamWidth);
    }
    GameResult result;
    for (;;) {
        const std::vector<board::Group> groups = board::listGroups(grid);
        if (groups.empty()) {
            break;
        }
        // The pick is used up within this pass, before groups is built again.
        const board::Group* pick = player == Player::Greedy ? pickGreedy(groups)
                                                            : &board::pickTwoPly(grid, groups, pointsOf(scoring));
        result.score += board::popGain(scoring.up, scoring.add, board::popAndSettle(grid, pick->first));
        ++result.pops;
    }
    result.left = grid.count();
    result.score += board::leftBonus(result.left);
    return result;
}

// "lookahead" is a second name for the two-ply player. An unknown name leaves out unchanged.
bool parsePlayer(std::string_view name, Player& out) {
    if (name == "greedy") {
        out = Player::Greedy;
        return true;
    }
    if (name == "twoply" || name == "lookahead") {
        out = Player::TwoPly;
        return true;
    }
    if (name == "beam") {
        out = Player::Beam;
        return true;
    }
    return false;
}

const char* playerName(Player player) {
    switch (player) {
    case Player::Greedy:
        return "greedy";
    case Player::TwoPly:
        return "twoply";
    case Player::Beam:
        return "beam";
    }
    // Only a value outside the enum gets here; callers still have a string to print.
    return "?";
}

}  // namespace simulate
