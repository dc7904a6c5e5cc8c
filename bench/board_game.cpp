// One whole game on the shared rules: a seeded board played by a greedy player (biggest gain
// first) until no pair is left.
#include <benchmark/benchmark.h>

#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/gain.h"
#include "game/board/groups.h"
// The replay the tests check lives with the test fixtures.
#include "../tests/common/board_golden.h"

namespace {

void BM_GreedyGame(benchmark::State& state) {
    long seed = 1;
    int score = 0;
    for (auto _ : state) {
        sf::Random48::seed(seed++);
        board::Grid grid;
        board::dealColours(grid);
        score = 0;
        for (;;) {
            const std::vector<board::Group> groups = board::listGroups(grid);
            if (groups.empty()) {
                break;
            }
            const board::Group* best = &groups.front();
            for (const board::Group& g : groups) {
                if (g.size > best->size) {
                    best = &g;
                }
            }
            score += board::popGain(5, 0, board::popAndSettle(grid, best->first));
        }
        score += board::leftBonus(grid.count());
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(BM_GreedyGame);

// The golden replay the tests check, timed: deal, sixteen pops, the end test.
void BM_GoldenReplay(benchmark::State& state) {
    for (auto _ : state) {
        sf::Random48::seed(board_golden::kSeed);
        board::Grid grid;
        board::dealColours(grid);
        int score = 0;
        for (const board::Cell move : board_golden::kMoves) {
            score += board::popGain(5, 0, board::popAndSettle(grid, move));
        }
        score += board::leftBonus(grid.count());
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(BM_GoldenReplay);

}  // namespace
