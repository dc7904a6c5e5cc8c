#pragma once
// The best score on each board code played, so a board played again shows what to beat. The
// save keeps the last 100 codes played, most recent last, in one string key "codeBests" as
// "CODE=score;CODE=score;..." (codes without their dash). Entries that do not read as a code
// and a score are dropped with a line on stderr.
// Thread safety: main thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/board_code.h"

namespace codebests {

inline constexpr std::size_t kKeptCodes = 100;

// The best score on the code (as shown or typed), if it was played.
std::optional<int> bestOf(const std::string& code);
// A finished game on the code: its best rises to score when higher, and it becomes the most
// recent code (the oldest goes once more than 100 are kept). Returns the best before this game.
std::optional<int> record(const std::string& code, int score);
// Every kept entry, oldest first (the dump and tests).
std::vector<std::pair<std::string, int>> entries();

}  // namespace codebests
