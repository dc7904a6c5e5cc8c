#pragma once
// Which classic-rules board is in play, and which one the next classic game deals. A screen that
// starts a particular board (a typed code, "Retry this board", the daily board) asks for it
// here before it starts the game; the classic board then deals from that seed, and any other
// classic game from a fresh one. The board in play stays known after the game ends, so the pause
// screen and the result screens can show its code and offer it again.
// Memory only. Thread safety: main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/board_code.h"

struct BoardInPlay {
    boardcode::BoardKind kind = boardcode::BoardKind::Classic;
    std::uint32_t seed = 0;
    // Daily board: the date (YYYYMMDD) it is the board of; 0 when not known.
    int dailyDate = 0;
    // Daily board opened on its own date: its first finished game may count as the day's result.
    bool countable = false;
    // Pieces left when play ended (the result screens show it); -1 while playing.
    int leftAtEnd = -1;

    bool isDaily() const { return kind == boardcode::BoardKind::Daily; }
    boardcode::BoardCode code() const { return {kind, seed}; }
    // "XXXX-XXXXX"
    std::string codeText() const { return boardcode::encode(code()); }
};

namespace boardplay {

// The next classic board deals from this board's seed.
void request(const BoardInPlay& board);
// The classic board is being dealt: the requested board if there is one (the request is used
// up), else a classic board of freshSeed. It becomes the board in play.
const BoardInPlay& deal(std::uint32_t freshSeed);
// Play on the board in play has ended with this many pieces left.
void finish(int left);
// The board in play (or last played) since the start of the run; nothing before the first deal.
const std::optional<BoardInPlay>& current();
// Forgets the request and the board in play (tests).
void reset();

}  // namespace boardplay
