/*
 * Keeps per-mode and overall play figures as integers in the save and gathers them into a
 * PlayStats snapshot on request. recordPkResult goes through recordResult, which updates the
 * mode's count, best and total and then adds the current tally, so a finished game must be
 * reported through one of the two, not both. No figure is cached here: an update reads the stored
 * value, changes it and writes it back.
 */
#include "game/data/play_stats.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/daily_record.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"
#include "game/data/global_fun.h"

namespace playstats {
namespace {

// Counters stop here, like the other counters of the save (key_ranges.cpp).
constexpr long long kCounterTop = 1000000000;

// Indexed by StatsMode, so the order must match the enum. The words are part of the saved keys;
// changing one would orphan the figures stored under it.
const char* const kModeNames[kStatsModes] = {"Level", "Classic", "Time", "Pk", "Daily"};

std::string key(StatsMode mode, const char* what) {
    return std::string("stats") + kModeNames[static_cast<int>(mode)] + what;
}

int readInt(const std::string& k) { return GAMEDATA::getInstance()->getIntFromXML(k.c_str(), 0); }

void writeInt(const std::string& k, int value) { GAMEDATA::getInstance()->setIntToXML(k.c_str(), value); }

void addToCounter(const char* k, long long amount) {
    if (amount <= 0) return;
    // Summed in 64 bits before the cut: 999999999 plus 5 stores 1000000000.
    writeInt(k, static_cast<int>(std::min(kCounterTop, readInt(k) + amount)));
}

void raiseTo(const char* k, int value) {
    if (value > readInt(k)) writeInt(k, value);
}

long long readTotal(StatsMode mode) {
    const long long total = GlobalFun::MakeLonglong(readInt(key(mode, "TotalLo")), readInt(key(mode, "TotalHi")));
    // A negative joined value counts as 0, so averages and later additions start from a valid
    // total.
    return std::max(0LL, total);
}

// What every counted game adds, whatever its mode.
void addTally() {
    const tally::GameTally& game = tally::current();
    addToCounter("statsPiecesPopped", game.pieces);
    addToCounter("statsBoardsCleared", game.boardsCleared);
    addToCounter("statsTimePlayed", std::llround(game.seconds));
    raiseTo("statsBiggestGroup", game.biggestGroup);
}

}  // namespace

int ModeStats::average() const {
    if (games <= 0) return 0;
    // Adding half the divisor rounds to nearest: a total of 10 over 4 games gives (10 + 2) / 4 =
    // 3.
    return static_cast<int>((total + games / 2) / games);
}

StatsMode statsModeOf(GameMode mode, bool dailyBoard) {
    switch (mode) {
        // The daily flag matters only for classic games; the other modes ignore it.
        case GameMode::Classic: return dailyBoard ? StatsMode::Daily : StatsMode::Classic;
        case GameMode::Time: return StatsMode::Time;
        case GameMode::Pk: return StatsMode::Pk;
        default: return StatsMode::Level;
    }
}

PlayStats readStats() {
    PlayStats out;
    for (int i = 0; i < kStatsModes; ++i) {
        const auto mode = static_cast<StatsMode>(i);
        ModeStats& m = out.modes[static_cast<std::size_t>(i)];
        m.games = readInt(key(mode, "Games"));
        m.best = readInt(key(mode, "Best"));
        m.total = readTotal(mode);
    }
    out.pkWins = readInt("statsPkWins");
    out.pkLosses = readInt("statsPkLosses");
    out.pkDraws = readInt("statsPkDraws");
    out.biggestGroup = readInt("statsBiggestGroup");
    out.boardsCleared = readInt("statsBoardsCleared");
    out.piecesPopped = readInt("statsPiecesPopped");
    out.secondsPlayed = readInt("statsTimePlayed");
    out.longestStreak = daily::longestStreak();
    return out;
}

void recordResult(StatsMode mode, int score) {
    const int games = readInt(key(mode, "Games"));
    writeInt(key(mode, "Games"), static_cast<int>(std::min<long long>(kCounterTop, games + 1LL)));
    if (score > readInt(key(mode, "Best"))) writeInt(key(mode, "Best"), score);
    // A negative score adds nothing to the total, yet its game has been counted above and so
    // lowers the average.
    const long long total = readTotal(mode) + std::max(0, score);
    writeInt(key(mode, "TotalHi"), GlobalFun::HiInt(total));
    writeInt(key(mode, "TotalLo"), GlobalFun::LoInt(total));
    addTally();
}

void recordPkResult(int score, int winner) {
    recordResult(StatsMode::Pk, score);
    addToCounter(winner > 0 ? "statsPkWins" : winner < 0 ? "statsPkLosses" : "statsPkDraws", 1);
}

}  // namespace playstats
