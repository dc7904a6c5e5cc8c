#pragma once
// Starting one particular classic-rules board: a typed code, "Retry this board", today's daily
// board. The board is requested from the board-in-play record and a classic game starts, at no
// cost, like the mode select's classic game.
// Main thread only.

#include "game/data/board_in_play.h"

// Starts a classic game on this board.
void startBoard(const BoardInPlay& board);
// Today's daily board, countable.
BoardInPlay todaysDailyBoard();
// The board a decoded code names. A daily code finds its date among the recent days (and
// tomorrow, for a friend a time zone ahead); it counts only when it is today's.
BoardInPlay boardOfCode(const boardcode::BoardCode& code);
