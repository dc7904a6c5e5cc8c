// One tap-to-pop on a full board through the shared rules: fill, gain, fall, close, end test.
#include <benchmark/benchmark.h>

#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/end_test.h"
#include "game/board/flood_fill.h"
#include "game/board/gain.h"
#include "game/board/groups.h"
#include "game/board/settle.h"

namespace {

void BM_TapToPopOnAFullBoard(benchmark::State& state) {
    sf::Random48::seed(12345);
    board::Grid full;
    board::dealColours(full);
    // The largest group of the board, as a player would pick it.
    board::Group biggest;
    for (const board::Group& g : board::listGroups(full)) {
        if (g.size > biggest.size) {
            biggest = g;
        }
    }
    std::vector<board::Move> moves;
    moves.reserve(2 * board::kCells);
    for (auto _ : state) {
        board::Grid grid = full;
        moves.clear();
        const std::vector<board::Cell> group = board::floodFill(grid, biggest.first);
        const int gain = board::popGain(5, 10, static_cast<int>(group.size()));
        for (const board::Cell c : group) {
            grid.set(c, board::kEmpty);
        }
        board::settle(grid, &moves);
        const bool ended = board::isEnded(grid);
        benchmark::DoNotOptimize(gain);
        benchmark::DoNotOptimize(ended);
        benchmark::DoNotOptimize(grid);
    }
    state.counters["group"] = biggest.size;
}
BENCHMARK(BM_TapToPopOnAFullBoard);

}  // namespace
