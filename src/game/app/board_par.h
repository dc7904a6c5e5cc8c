#pragma once
// The par of a game: the score our solver reaches on the boards it was played on, each board as
// it was dealt and scored the way this player scored it then (the colours' upgrade levels of
// that moment). Each board's search starts in the background when it is dealt; the result
// screen that asks before one is done runs it on the spot. Both are the same search without a
// time cap, so a player never sees a par other than the full search's.
//
// A classic or daily game's par is its board's. A level run's is the score the run started with
// (a continued run brings the score of boards whose deal this run never saw) plus the par of
// every board dealt in it, the last one included however it ended.
// Main thread only; the searches run on the solver's worker, their results come back here.

#include <optional>

#include "game/board/grid.h"
#include "game/data/game_mode.h"

namespace boardpar {

// A new level or classic game starts, carrying carriedScore (a continued level run); any board
// of the game before is forgotten, and a search still running for it is ignored when it ends.
void startGame(GameMode mode, int carriedScore);
// A board of the current game has been dealt, as grid.
void boardDealt(const board::Grid& grid);

struct GamePar {
    GameMode mode = GameMode::None;
    int par = 0;
    int boards = 0;
};
// The par of the current game, every search finished first; nothing when no game has been
// started or the game dealt no board.
std::optional<GamePar> gamePar();

// Boards of the current game whose search has not come back yet.
int pendingBoards();
// Forgets everything (tests).
void reset();

}  // namespace boardpar
