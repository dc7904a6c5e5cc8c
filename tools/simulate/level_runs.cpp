/*
 * Deals boards for runs of consecutive levels, plays them on several threads and turns the results
 * into score targets and pass rates. Data flows one way: boards become game results, results
 * become running sums per run, and the sums either yield targets or are measured against given
 * ones. Dealing reseeds a static generator before each board and stays on the calling thread; only
 * the playing is spread out.
 */
#include "level_runs.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/core/random48.h"
#include "game/board/deal.h"

namespace simulate {

std::vector<std::vector<board::Grid>> dealRuns(long firstSeed, int runs, int levels) {
    std::vector<std::vector<board::Grid>> boards(static_cast<std::size_t>(runs), std::vector<board::Grid>(static_cast<std::size_t>(levels)));
    for (int run = 0; run < runs; ++run) {
        for (int level = 0; level < levels; ++level) {
            // With firstSeed 1 and 50 levels, run 0 takes seeds 1 to 50 and run 1 starts at 51, so
            // no two boards of one call share a seed.
            sf::Random48::seed(firstSeed + static_cast<long>(run) * levels + level);
            board::dealColours(boards[static_cast<std::size_t>(run)][static_cast<std::size_t>(level)]);
        }
    }
    return boards;
}

std::vector<std::vector<GameResult>> playRuns(const std::vector<std::vector<board::Grid>>& boards, Player player,
                                              const Scoring& scoring, int threads, int beamWidth) {
    // All slots exist before the threads start. A worker fills just the slots of the runs it
    // claimed, so no lock is needed and the order of results does not depend on timing.
    std::vector<std::vector<GameResult>> results(boards.size());
    std::atomic<std::size_t> nextRun{0};
    auto work = [&]() {
        // The atomic increment hands each run index to exactly one worker, and a worker that
        // finishes early simply claims the next run.
        for (std::size_t run = nextRun++; run < boards.size(); run = nextRun++) {
            for (const board::Grid& grid : boards[run]) {
                results[run].push_back(playGame(grid, player, scoring, beamWidth));
            }
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: threads = 8 starts seven more.
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
    return results;
}

std::vector<std::vector<int>> carriedScores(const std::vector<std::vector<GameResult>>& results) {
    std::vector<std::vector<int>> carried;
    for (const std::vector<GameResult>& run : results) {
        std::vector<int> sums;
        int total = 0;
        for (const GameResult& game : run) {
            total += game.score;
            sums.push_back(total);
        }
        carried.push_back(sums);
    }
    return carried;
}

std::vector<int> proposeTargets(const std::vector<std::vector<int>>& carried, const std::vector<double>& rates, int step) {
    std::vector<int> targets;
    // Indices of the runs that have reached every target set so far.
    std::vector<std::size_t> alive(carried.size());
    for (std::size_t i = 0; i < alive.size(); ++i) {
        alive[i] = i;
    }
    int previous = 0;
    for (std::size_t level = 0; level < rates.size() && !alive.empty(); ++level) {
        std::vector<int> scores;
        for (std::size_t run : alive) {
            scores.push_back(carried[run][level]);
        }
        std::sort(scores.begin(), scores.end(), std::greater<>());
        // A share of all runs, not of those still alive: 400 runs at rate 0.5 want 200 survivors.
        const auto wanted = static_cast<std::size_t>(std::ceil(rates[level] * static_cast<double>(carried.size())));
        // At least 1 keeps the index below valid, and at most scores.size() covers the case where
        // fewer runs are alive than wanted.
        const std::size_t keep = std::clamp<std::size_t>(wanted, 1, scores.size());
        // The score of the last run meant to pass, rounded down so that it still does: 1234 with
        // step 10 gives 1230.
        int target = scores[keep - 1] / step * step;
        // The forced rise can put the target above every score. Then no run stays alive and the
        // list ends here, shorter than rates.
        target = std::max(target, previous + step);
        targets.push_back(target);
        previous = target;
        std::erase_if(alive, [&](std::size_t run) { return carried[run][level] < target; });
    }
    return targets;
}

std::vector<double> passRates(const std::vector<std::vector<int>>& carried, const std::vector<int>& targets) {
    std::vector<double> rates(targets.size(), 0.0);
    for (const std::vector<int>& run : carried) {
        for (std::size_t level = 0; level < targets.size() && level < run.size(); ++level) {
            // A run that misses one level is out, even if its sum reaches a later target.
            if (run[level] < targets[level]) {
                break;
            }
            rates[level] += 1.0;
        }
    }
    for (double& r : rates) {
        r /= static_cast<double>(carried.size());
    }
    return rates;
}

}  // namespace simulate
