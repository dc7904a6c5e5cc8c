/*
 * Keeps the daily-task, login and date counters of the player record as integers under named keys
 * of the save. Task ids and slot numbers are first turned into a key; numbers outside the tables
 * read as 0 or false and write nothing. The calendar day, held as one integer, decides in
 * resetDailyTask whether the task counters are cleared.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/clock.h"
#include "game/data/game_data.h"

namespace {

// Task ids share one progress counter per kind.
const char* taskKey(int id) {
    // Both ends are inclusive and the ranges do not overlap, so the order of the rows does not
    // matter. Id 5 lies in 4 to 6 and gives "taskLevelModelTimes"; id 0 or 45 matches nothing and
    // gives null.
    struct Range {
        int first;
        int last;
        const char* key;
    };
    static const Range kRanges[] = {
        {1, 3, "taskTimeModelTimes"},       {4, 6, "taskLevelModelTimes"},
        {7, 9, "taskClassicModelTimes"},    {10, 12, "taskPkModelTimes"},
        {13, 17, "taskTimeModelScore"},     {18, 22, "taskLevelModelScore"},
        {23, 27, "taskPkModelScore"},       {28, 32, "taskClassicModelScore"},
        {33, 36, "taskUseCoinPropTimes"},   {37, 44, "taskUseDiamondPropTimes"},
    };
    for (const Range& r : kRanges) {
        if (id >= r.first && id <= r.last) {
            return r.key;
        }
    }
    return nullptr;
}

constexpr const char* kTodayTaskKeys[5] = {"todayTaskNum1", "todayTaskNum2", "todayTaskNum3", "todayTaskNum4",
                                           "todayTaskNum5"};
constexpr const char* kTimePropLockKeys[5] = {"timePropLock1", "timePropLock2", "timePropLock3", "timePropLock4",
                                              "timePropLock5"};

}  // namespace

std::string GAMEDATA::get_date_now() {
    std::tm local = sf::Clock::localNow();
    char text[40] = {};
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 arrives as 124, 2, 5 and becomes
    // "20240305". The zero padding makes a later date the larger number, which resetDailyTask
    // relies on.
    std::snprintf(text, sizeof text, "%d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

int GAMEDATA::getDateNumber() { return std::atoi(get_date_now().c_str()); }

int GAMEDATA::getEveryTaskPro(int id) {
    const char* key = taskKey(id);
    return key != nullptr ? getIntFromXML(key, 0) : 0;
}

// Writing id 14 also changes what ids 13 to 17 read, since they share one key.
void GAMEDATA::setEveryTaskPro(int id, int value) {
    if (const char* key = taskKey(id)) {
        setIntToXML(key, value);
    }
}

// game_data_rank.cpp defines a macro of this name with three parameters, so the two files must
// stay separate translation units.
#define SF_INT_KEY(Get, Set, key, fallback)                                  \
    int GAMEDATA::Get() { return getIntFromXML(key, fallback); }             \
    void GAMEDATA::Set(int v) { setIntToXML(key, v); }

SF_INT_KEY(getDaliyTime, setDaliyTime, "daliyTime", 0)
SF_INT_KEY(getDaliyNum, setDaliyNum, "daliyNum", 0)
SF_INT_KEY(getCurTask, setCurTask, "curTask", 1)
SF_INT_KEY(getDailyRewardNum, setDailyRewardNum, "dailyRewardNum", 1)
SF_INT_KEY(getDailyLandTime, setDailyLandTime, "dailyLandTime", 0)
SF_INT_KEY(getFirstGame, setFirstGame, "isFirstGame", 0)
SF_INT_KEY(getPackageTime, setPackageTime, "packageTime", 17)
SF_INT_KEY(getTimeReducePhysical, setTimeReducePhysical, "TimeReducePhysical", 0)

int GAMEDATA::getTodayTaskNum(int n) {
    return n >= 1 && n <= 5 ? getIntFromXML(kTodayTaskKeys[n - 1], 0) : 0;
}

void GAMEDATA::setTodayTaskNum(int n, int id) {
    if (n >= 1 && n <= 5) {
        setIntToXML(kTodayTaskKeys[n - 1], id);
    }
}

bool GAMEDATA::getTimePropLock(int i) {
    return i >= 1 && i <= 5 && getIntFromXML(kTimePropLockKeys[i - 1], 0) != 0;
}

void GAMEDATA::setTimePropLock(int i, bool v) {
    if (i >= 1 && i <= 5) {
        setIntToXML(kTimePropLockKeys[i - 1], v ? 1 : 0);
    }
}

bool GAMEDATA::resetDailyTask() {
    const int today = getDateNumber();
    // A date that goes backwards (clock set back) resets nothing.
    if (getDaliyTime() >= today) {
        return false;
    }
    auto dayBatch = batch();
    // Ids that share a key just zero it again, and ids without a key are ignored by
    // setEveryTaskPro.
    for (int id = 1; id <= getTaskTotalNum(); ++id) {
        setEveryTaskPro(id, 0);
    }
    for (int n = 1; n <= 5; ++n) {
        setTodayTaskNum(n, 0);
    }
    setCurTask(0);
    setDaliyNum(0);
    // The day goes last: a reset cut short is simply done again.
    setDaliyTime(today);
    return true;
}

// Leaves the stored day as it is, so a caller has to move it with setDailyLandTime once the login
// is dealt with.
bool GAMEDATA::checkDailyLogin() {
    const int gap = getDateNumber() - getDailyLandTime();
    if (gap == 1) {
        return true;
    }
    if (gap > 1) {
        setDailyRewardNum(1);
        return true;
    }
    return false;
}
