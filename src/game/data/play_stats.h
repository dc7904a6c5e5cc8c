#pragma once
// The player's statistics: games played, best and average score per mode, PK wins, losses and
// draws, the biggest group ever popped, boards cleared to zero, pieces popped and time played.
// A game counts when it reaches its result screen; that screen's pay-out records it, with the
// tally of what the game did (game_tally.h), inside its own batch, so a game costs no extra
// write of the save.
//
// Saved keys, all 0 until written: "stats<Mode>Games", "stats<Mode>Best" and the score total
// "stats<Mode>TotalHi" / "stats<Mode>TotalLo" (64 bits in two halves) for each mode Level,
// Classic, Time, Pk and Daily; "statsPkWins", "statsPkLosses", "statsPkDraws",
// "statsBiggestGroup", "statsBoardsCleared", "statsPiecesPopped", "statsTimePlayed" (seconds).
// A value outside its range reads 0 with one stderr line (key_ranges.h).
// Thread safety: main thread only.

#include <array>
#include <cstddef>

#include "game/data/game_mode.h"

namespace playstats {

// The daily board is a classic-rules game, but counted apart: its board is the same for
// everyone, so its scores do not mix with those of ordinary classic boards.
enum class StatsMode { Level, Classic, Time, Pk, Daily };
inline constexpr int kStatsModes = 5;

struct ModeStats {
    int games = 0;
    int best = 0;
    long long total = 0;
    // Rounded; 0 before the first game.
    int average() const;
};

struct PlayStats {
    std::array<ModeStats, kStatsModes> modes{};
    int pkWins = 0;
    int pkLosses = 0;
    int pkDraws = 0;
    int biggestGroup = 0;
    int boardsCleared = 0;
    int piecesPopped = 0;
    int secondsPlayed = 0;
    int longestStreak = 0;

    const ModeStats& of(StatsMode mode) const { return modes[static_cast<std::size_t>(mode)]; }
};

// The mode a finished game of the record's game mode counts in (a classic game on the daily
// board counts as daily).
StatsMode statsModeOf(GameMode mode, bool dailyBoard);

PlayStats readStats();

// A game of mode reached its result with score: counts it and adds the game's tally. Call it
// inside the result's batch.
void recordResult(StatsMode mode, int score);
// A PK game reached its result: winner 1 the player, -1 the opponent, 0 a draw.
void recordPkResult(int score, int winner);

}  // namespace playstats
