#pragma once
// One seeded level board and the moves a greedy player made on it (largest group first), with
// the board and the score it ended with. A test replays it through the rules and through the
// level board's taps; a benchmark times the replay.

#include <array>
#include <string_view>

#include "game/board/grid.h"

namespace board_golden {

inline constexpr long kSeed = 20261230;

// Each move names one cell of the group popped, on the board as it is at that move.
inline constexpr std::array<board::Cell, 16> kMoves = {{{0, 7}, {2, 7}, {5, 0}, {5, 5}, {4, 0}, {5, 0}, {7, 5}, {0, 3},
                                                        {3, 2}, {3, 2}, {3, 3}, {4, 2}, {4, 7}, {5, 3}, {6, 2}, {7, 2}}};

// Points of the pops at factor 5 with no extra percent, plus the leftover bonus (34 left: 0).
inline constexpr int kScore = 775;
inline constexpr int kLeft = 34;

inline constexpr std::array<std::string_view, 9> kFinalRows = {
    ".........", ".........", "...B...B.", "...Y...R.", "G..B...G.",
    "PB.PB.GR.", "GP.BP.YP.", "RG.PRBPY.", "GYBGBGRP.",
};

}  // namespace board_golden
