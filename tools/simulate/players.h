#pragma once
// Players that pick a move on the shared board rules. Deterministic: the same board gives the
// same game, so runs can be split across threads.

#include <string_view>

#include "game/board/grid.h"

namespace simulate {

struct Scoring {
    int up = 5;   // score factor of the colours' upgrade level
    int add = 0;  // extra percent of that level
};

enum class Player { Greedy, TwoPly, Beam };

// Width of the beam player's search (the game's hint and par use the same solver).
inline constexpr int kBeamWidth = 50;

struct GameResult {
    int score = 0;  // pops plus the leftover bonus
    int left = 0;   // pieces left when no pair remained
    int pops = 0;
    bool cut = false;  // the beam player's search took longer than the game's time budget
};

// Plays board until no pair is left. beamWidth only matters to the beam player.
GameResult playGame(board::Grid grid, Player player, const Scoring& scoring, int beamWidth = kBeamWidth);

bool parsePlayer(std::string_view name, Player& out);
const char* playerName(Player player);

}  // namespace simulate
