// The par of a full dealt board: the solver's whole beam search, on the calling thread (one
// core). Each iteration takes the next seeded board, so the time is a mean over boards. The
// counters give the memory the search held at its peak (child records per depth, bytes), the
// slowest single board, and how many searches the game's one-second cap would have cut.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/gain.h"
#include "game/board/solver.h"

namespace {

void BM_ParOfAFullBoard(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const board::PopScore levelOne = [](int, int count) { return board::popGain(5, 0, count); };
    long seed = 1;
    std::size_t peakChildren = 0;
    std::size_t peakBytes = 0;
    int cuts = 0;
    double pars = 0.0;
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        sf::Random48::seed(seed++);
        board::Grid grid;
        board::dealColours(grid);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const board::SolverResult r = board::solve(grid, {.width = width}, levelOne);
        benchmark::DoNotOptimize(r.par);
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peakChildren = std::max(peakChildren, r.peakChildren);
        peakBytes = std::max(peakBytes, r.peakBytes);
        cuts += r.cut ? 1 : 0;
        pars += r.par;
    }
    state.counters["peak_children"] = static_cast<double>(peakChildren);
    state.counters["peak_bytes"] = benchmark::Counter(static_cast<double>(peakBytes), benchmark::Counter::kDefaults,
                                                      benchmark::Counter::kIs1024);
    state.counters["cut"] = cuts;
    state.counters["mean_par"] = pars / static_cast<double>(state.iterations());
    state.counters["slowest_ms"] = slowest * 1000.0;
}
BENCHMARK(BM_ParOfAFullBoard)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
