#pragma once
// Runs of level mode: one board per level, the score carried over, a level passed when the
// running score reaches its target. Used to propose targets whose pass rate falls smoothly.

#include <vector>

#include "game/board/grid.h"
#include "players.h"

namespace simulate {

// boards[run][level], each dealt from its own seed (firstSeed + run·levels + level).
std::vector<std::vector<board::Grid>> dealRuns(long firstSeed, int runs, int levels);

// results[run][level], played on `threads` worker threads.
std::vector<std::vector<GameResult>> playRuns(const std::vector<std::vector<board::Grid>>& boards, Player player,
                                              const Scoring& scoring, int threads, int beamWidth = kBeamWidth);

// Running score after each level of each run.
std::vector<std::vector<int>> carriedScores(const std::vector<std::vector<GameResult>>& results);

// Targets so that the share of runs passing every level up to k is about rates[k]; each target
// is rounded down to a multiple of step and rises by at least step from level to level.
std::vector<int> proposeTargets(const std::vector<std::vector<int>>& carried, const std::vector<double>& rates, int step);

// Share of runs that pass every level up to k, for each k.
std::vector<double> passRates(const std::vector<std::vector<int>>& carried, const std::vector<int>& targets);

}  // namespace simulate
