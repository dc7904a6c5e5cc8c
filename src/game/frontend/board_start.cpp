/*
 * Describes a board as a BoardInPlay, from today's date or a decoded code, and starts a classic
 * game on it by setting the mode and requesting the board before the scene is replaced.
 */
#include "game/frontend/board_start.h"

#include "game/data/daily_record.h"
#include "game/data/game_data.h"
#include "game/frontend/game_start.h"

namespace {

// How far back a daily code is matched to its date.
constexpr int kDailyCodeDays = 60;

}  // namespace

void startBoard(const BoardInPlay& board) {
    GAMEDATA::getInstance()->m_gameMode = GameMode::Classic;
    boardplay::request(board);
    replaceWithGameScene(true);
}

BoardInPlay todaysDailyBoard() {
    BoardInPlay board;
    board.kind = boardcode::BoardKind::Daily;
    board.dailyDate = daily::today();
    board.seed = daily::seedOf(board.dailyDate);
    board.countable = true;
    return board;
}

BoardInPlay boardOfCode(const boardcode::BoardCode& code) {
    BoardInPlay board;
    board.kind = code.kind;
    board.seed = code.seed;
    if (code.kind != boardcode::BoardKind::Daily) return board;
    const int today = daily::today();
    int date = daily::nextDate(today);
    // Starts at tomorrow: n = 0 tests tomorrow, n = 1 today and n = 60 the day 59 days ago.
    // Without a match the seed stays, but no date is set.
    for (int n = 0; n <= kDailyCodeDays; ++n, date = daily::previousDate(date)) {
        if (daily::seedOf(date) == code.seed) {
            board.dailyDate = date;
            board.countable = date == today;
            break;
        }
    }
    return board;
}
