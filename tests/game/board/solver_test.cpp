#include "game/board/solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/board_fixture.h"
#include "common/data_fixture.h"
#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/end_test.h"
#include "game/board/flood_fill.h"
#include "game/board/gain.h"
#include "game/board/groups.h"
#include "game/board/pop_value.h"
#include "game/board/two_ply.h"

namespace {

using board_fixture::describe;
using board_fixture::gridFromRows;
using board_fixture::toRows;

int flatScore(int, int count) { return board::popGain(5, 0, count); }

board::Grid dealt(long seed) {
    sf::Random48::seed(seed);
    board::Grid grid;
    board::dealColours(grid);
    return grid;
}

struct Replay {
    bool legal = true;
    std::string fault;
    int points = 0;
    int left = 0;
    bool ended = false;
};

// Plays the plan on the shared rules and checks every pop is a real group of two or more.
Replay replay(board::Grid grid, const std::vector<board::Cell>& plan, const board::PopScore& score) {
    Replay r;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const std::vector<board::Cell> group = board::floodFill(grid, plan[i]);
        if (group.size() < 2 || !board::isColour(grid.at(plan[i]))) {
            r.legal = false;
            r.fault = "pop " + std::to_string(i) + " at " + describe({plan[i]}) + " is no group on\n" + toRows(grid);
            return r;
        }
        r.points += score(grid.at(plan[i]), static_cast<int>(group.size()));
        board::popAndSettle(grid, plan[i]);
    }
    r.left = grid.count();
    r.points += board::leftBonus(r.left);
    r.ended = board::listGroups(grid).empty() || board::isEnded(grid);
    return r;
}

void expectReplaysToResult(const board::Grid& grid, const board::SolverResult& result, const board::PopScore& score,
                           const std::string& name) {
    const Replay r = replay(grid, result.plan, score);
    ASSERT_TRUE(r.legal) << name << ": " << r.fault;
    EXPECT_EQ(r.points, result.par) << name;
    EXPECT_EQ(r.left, result.left) << name;
    EXPECT_TRUE(r.ended) << name << ": the plan stops while a group is left";
}

// Inputs: small boards whose best play is known. Expected: that par, a plan that replays to it.
TEST(Solver, SmallBoardsGetTheirBestPlay) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        int par;
        int left;
    };
    const std::vector<Case> cases = {
        {"empty board: the whole bonus, no pop", {}, 2000, 0},
        {"no pair: every piece is left", {"RGB"}, 2000 - 20 * 9, 3},
        {"one pair", {"RR"}, 20 + 2000, 0},
        // The greens' pop drops the reds together: 80 + 20.
        {"a pop that joins the rest", {"RGR", "GGG"}, 80 + 20 + 2000, 0},
        // The blues first close the gap and join the reds (20 + 80); a red pair first gives 60.
        {"the first group in reading order is wrong", {"R..R", "RBBR"}, 20 + 80 + 2000, 0},
        {"ten or more left earn nothing", {"RGRGRGRGR", "GRGRGRGRG"}, 0, 18},
    };
    for (const Case& c : cases) {
        const board::Grid grid = gridFromRows(c.rows);
        const board::SolverResult r = board::solve(grid, {}, flatScore);
        EXPECT_EQ(r.par, c.par) << c.name;
        EXPECT_EQ(r.left, c.left) << c.name;
        EXPECT_FALSE(r.cut) << c.name;
        expectReplaysToResult(grid, r, flatScore, c.name);
    }
}

// Dealt boards at several widths: every plan is legal, ends play and replays to exactly its par
// and pieces left; the children held per depth stay within the three beams' width x the most
// groups a board has.
TEST(Solver, PlansOnDealtBoardsReplayToTheirPar) {
    for (const int width : {1, 7, 50}) {
        for (long seed = 1; seed <= 6; ++seed) {
            const board::Grid grid = dealt(seed);
            const board::SolverResult r = board::solve(grid, {.width = width, .budgetSeconds = 0.0}, flatScore);
            const std::string name = "seed " + std::to_string(seed) + " width " + std::to_string(width);
            expectReplaysToResult(grid, r, flatScore, name);
            EXPECT_FALSE(r.plan.empty()) << name;
            EXPECT_LE(r.peakChildren, 3u * static_cast<std::size_t>(width) * (board::kCells / 2)) << name;
        }
    }
}

// Inputs: dealt boards, most of them ones where a plain beam of width 50 once scored below the
// two-ply player (by up to 1 475), at the first and the last upgrade level. Expected: the par is
// never below the two-ply player's score, and the plan still replays to the par.
TEST(Solver, ParIsNeverBelowTheTwoPlyPlayer) {
    const long seeds[] = {458, 625, 738, 788, 830, 1003, 1112, 1187, 1227, 1782, 1851, 1885, 1994, 1, 2, 3};
    for (const std::pair<int, int>& level : {std::pair{5, 0}, std::pair{12, 29}}) {
        const int up = level.first;
        const board::PopScore score = [&level](int, int count) { return board::popGain(level.first, level.second, count); };
        for (const long seed : seeds) {
            const board::Grid grid = dealt(seed);
            const board::SolverResult r = board::solve(grid, {.width = 50, .budgetSeconds = 0.0}, score);
            const std::string name = "seed " + std::to_string(seed) + " up " + std::to_string(up);
            EXPECT_GE(r.par, board::playTwoPly(grid, score).points) << name;
            expectReplaysToResult(grid, r, score, name);
        }
    }
}

// A search cut at once still keeps the two-ply floor.
TEST(Solver, ACutSearchKeepsTheTwoPlyFloor) {
    const board::Grid grid = dealt(1782);
    const board::SolverResult r = board::solve(grid, {.width = 50, .budgetSeconds = 1e-9}, flatScore);
    EXPECT_TRUE(r.cut);
    EXPECT_GE(r.par, board::playTwoPly(grid, flatScore).points);
    expectReplaysToResult(grid, r, flatScore, "cut at once");
}

TEST(Solver, SameBoardAndWidthGiveTheSamePlanWhicheverWayItRuns) {
    const board::Grid grid = dealt(42);
    const board::SolverResult once = board::solve(grid, {.width = 20, .budgetSeconds = 0.0}, flatScore);
    const board::SolverResult again = board::solve(grid, {.width = 20, .budgetSeconds = 0.0}, flatScore);
    board::Solver stepped(grid, {.width = 20, .budgetSeconds = 0.0}, flatScore);
    int steps = 0;
    while (!stepped.done()) {
        stepped.step();
        ++steps;
    }
    stepped.step();  // a step after the end changes nothing
    const board::SolverResult sliced = stepped.result();
    EXPECT_EQ(again.plan, once.plan);
    EXPECT_EQ(sliced.plan, once.plan);
    EXPECT_EQ(sliced.par, once.par);
    EXPECT_EQ(sliced.depths, steps);
}

TEST(Solver, ABudgetCutStillGivesACompleteLegalPlan) {
    const board::Grid grid = dealt(7);
    const board::SolverResult r = board::solve(grid, {.width = 50, .budgetSeconds = 1e-9}, flatScore);
    EXPECT_TRUE(r.cut);
    EXPECT_EQ(r.depths, 1);
    expectReplaysToResult(grid, r, flatScore, "cut at once");
}

TEST(Solver, ResultMidSearchIsACompleteLegalPlan) {
    const board::Grid grid = dealt(9);
    board::Solver solver(grid, {.width = 10, .budgetSeconds = 0.0}, flatScore);
    for (int i = 0; i < 3; ++i) {
        solver.step();
    }
    ASSERT_FALSE(solver.done());
    const board::SolverResult early = solver.result();
    expectReplaysToResult(grid, early, flatScore, "after three depths");
    EXPECT_GE(early.plan.size(), 3u);
}

// The best total over every order of pops, by trying them all (small boards only).
int exhaustiveBest(const board::Grid& grid, const board::PopScore& score) {
    const std::vector<board::Group> groups = board::listGroups(grid);
    if (groups.empty()) {
        return board::leftBonus(grid.count());
    }
    int best = 0;
    for (const board::Group& g : groups) {
        board::Grid after = grid;
        board::popAndSettle(after, g.first);
        best = std::max(best, score(g.colour, g.size) + exhaustiveBest(after, score));
    }
    return best;
}

board::Grid smallBoard(long seed) {
    sf::Random48::seed(seed);
    board::Grid grid;
    for (int row = board::kSize - 3; row < board::kSize; ++row) {
        for (int col = 0; col < 4; ++col) {
            grid.set(row, col, static_cast<int>(sf::Random48::below(3)));
        }
    }
    return grid;
}

// Inputs: small three-colour boards, scored flat and with one colour far dearer (as a player's
// upgrade levels do). Expected: the par is the best any order of pops reaches, under the scoring
// given, and the plan replays to it.
TEST(Solver, SmallBoardsReachTheBestOrderUnderTheScoringGiven) {
    const board::PopScore redRich = [](int colour, int count) {
        return colour == board_fixture::codeOf('R') ? 50 * count * count : count * count;
    };
    for (long seed = 1; seed <= 40; ++seed) {
        const board::Grid grid = smallBoard(seed);
        for (const auto& [name, score] : {std::pair{"flat", board::PopScore(flatScore)}, std::pair{"red rich", redRich}}) {
            const board::SolverResult r = board::solve(grid, {}, score);
            EXPECT_EQ(r.par, exhaustiveBest(grid, score)) << name << " seed " << seed << "\n" << toRows(grid);
            expectReplaysToResult(grid, r, score, name);
        }
    }
}

// The steps may run on another thread, so the scoring (which may read the player record) is
// read up front only.
TEST(Solver, ReadsTheScoringOnlyWhenBuilt) {
    int calls = 0;
    const board::PopScore counting = [&](int, int count) {
        ++calls;
        return count * count;
    };
    board::Solver solver(dealt(5), {}, counting);
    const int callsWhenBuilt = calls;
    while (!solver.done()) {
        solver.step();
    }
    EXPECT_GT(callsWhenBuilt, 0);
    EXPECT_EQ(calls, callsWhenBuilt);
}

TEST(Solver, PiecesOtherThanColoursAreNeverPopped) {
    const board::Grid grid = gridFromRows({"XX", "RR"});
    const board::SolverResult r = board::solve(grid, {}, flatScore);
    ASSERT_EQ(r.plan.size(), 1u);
    EXPECT_EQ(grid.at(r.plan.front()), board_fixture::codeOf('R'));
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.par, 20 + board::leftBonus(2));
}

class SolverDefaultScoring : public sftest::GameDataTest {};

// Without a scoring function the solver prices pops like the board does for this player.
TEST_F(SolverDefaultScoring, FollowsThePlayersUpgradeLevels) {
    data().setStarLevel(5, 30);
    const board::Grid grid = dealt(3);
    const board::SolverResult r = board::solve(grid);
    expectReplaysToResult(grid, r, popValue, "level 30");
    EXPECT_GT(r.par, board::solve(grid, {}, flatScore).par);
}

}  // namespace
