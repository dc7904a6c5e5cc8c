#include "game/data/key_ranges.h"

#include <climits>
#include <cstring>

namespace {

struct KeyRangeRow {
    const char* key;
    KeyRange range;
};

// Counters only ever rise by small steps; a billion leaves every such step far from INT_MAX.
constexpr KeyRange kCounter{0, 1000000000};
// Dates as YYYYMMDD, 0 for never; the clock reads no later than the day after 9999-12-31.
constexpr KeyRange kDate{0, 100000101};
// Scores and the upper half of a score total are never negative.
constexpr KeyRange kScore{0, INT_MAX};

constexpr KeyRangeRow kRows[] = {
    {"coin", {0, INT_MAX}},
    {"diamond", {0, INT_MAX}},
    {"physical", {0, INT_MAX}},
    // Upper halves of times the clock can read (years 1..9999): milliseconds, then seconds.
    {"RoleTiLiCountDownHi", {-14468, 58999}},
    {"weekTimeHi", {-15, 58}},
    {"dailyLandTime", kDate},
    {"daliyTime", kDate},
    // The gift package's steps: 17..19 offered, 20 all taken.
    {"packageTime", {17, 20}},
    {"exp", kCounter},
    {"clientStartTime", kCounter},
    {"bombNum", kCounter},
    {"magicNum", kCounter},
    {"backTimeNum", kCounter},
    {"blackHoleNum", kCounter},
    {"scoreAddNum", kCounter},
    {"PkHighestStar", kCounter},
    {"taskTimeModelTimes", kCounter},
    {"taskLevelModelTimes", kCounter},
    {"taskClassicModelTimes", kCounter},
    {"taskPkModelTimes", kCounter},
    {"taskUseCoinPropTimes", kCounter},
    {"taskUseDiamondPropTimes", kCounter},
    // The statistics (play_stats.h); the lower half of a score total takes any int.
    {"statsLevelGames", kCounter},
    {"statsLevelBest", kScore},
    {"statsLevelTotalHi", kScore},
    {"statsClassicGames", kCounter},
    {"statsClassicBest", kScore},
    {"statsClassicTotalHi", kScore},
    {"statsTimeGames", kCounter},
    {"statsTimeBest", kScore},
    {"statsTimeTotalHi", kScore},
    {"statsPkGames", kCounter},
    {"statsPkBest", kScore},
    {"statsPkTotalHi", kScore},
    {"statsDailyGames", kCounter},
    {"statsDailyBest", kScore},
    {"statsDailyTotalHi", kScore},
    {"statsPkWins", kCounter},
    {"statsPkLosses", kCounter},
    {"statsPkDraws", kCounter},
    {"statsBoardsCleared", kCounter},
    {"statsPiecesPopped", kCounter},
    {"statsTimePlayed", kCounter},
    {"dailyBoardLongestStreak", kCounter},
    // At most one board of 81 pieces.
    {"statsBiggestGroup", {0, 81}},
};

}  // namespace

const KeyRange* usableRangeOf(const char* key) {
    if (key == nullptr) return nullptr;
    for (const KeyRangeRow& row : kRows) {
        if (std::strcmp(row.key, key) == 0) return &row.range;
    }
    return nullptr;
}
