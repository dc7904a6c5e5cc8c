#include <gtest/gtest.h>

#include <filesystem>

#include "common/data_fixture.h"
#include "engine/core/clock.h"

namespace {

using sftest::GameDataTest;

TEST_F(GameDataTest, DateNumberIsTheLocalCalendarDay) {
    struct Case {
        int date;
        int hour;
        const char* text;
    } cases[] = {
        {20240305, 12, "20240305"}, {20240305, 0, "20240305"},  {20240305, 23, "20240305"},
        {20241231, 23, "20241231"}, {20250101, 0, "20250101"},  {20240229, 12, "20240229"},
        {19991231, 12, "19991231"}, {21000101, 12, "21000101"},
    };
    for (const Case& c : cases) {
        sf::Clock::freezeAt(epochOf(c.date, c.hour));
        EXPECT_EQ(data().get_date_now(), c.text) << c.date << " " << c.hour << "h";
        EXPECT_EQ(data().getDateNumber(), c.date);
    }
}

// A clock moved to the end of time (or before its start) reads the calendar's last (first) day,
// and the day checks of the next launch still compare sensibly.
TEST_F(GameDataTest, DateNumberOfAClockFarAwayStaysACalendarDay) {
    setDate(20240305);
    sf::Clock::advance(9.2e12);
    EXPECT_EQ(data().getDateNumber(), 99991231);
    data().setDailyLandTime(20240305);
    EXPECT_TRUE(data().checkDailyLogin());
    EXPECT_TRUE(data().resetDailyTask());
    EXPECT_FALSE(data().resetDailyTask());
    sf::Clock::advance(-1e13);
    EXPECT_EQ(data().getDateNumber(), 10101);
    EXPECT_FALSE(data().resetDailyTask());
}

// Inputs: a task id. Expected: the key of its kind; ids of one kind share the counter.
TEST_F(GameDataTest, TaskIdsShareCountersByKind) {
    struct Range {
        int first;
        int last;
        const char* key;
    } ranges[] = {
        {1, 3, "taskTimeModelTimes"},     {4, 6, "taskLevelModelTimes"},   {7, 9, "taskClassicModelTimes"},
        {10, 12, "taskPkModelTimes"},     {13, 17, "taskTimeModelScore"},  {18, 22, "taskLevelModelScore"},
        {23, 27, "taskPkModelScore"},     {28, 32, "taskClassicModelScore"}, {33, 36, "taskUseCoinPropTimes"},
        {37, 44, "taskUseDiamondPropTimes"},
    };
    GAMEDATA& d = data();
    int value = 0;
    for (const Range& r : ranges) {
        value += 11;
        d.setEveryTaskPro(r.first, value);
        EXPECT_EQ(d.store().getInt(r.key, -1), value) << r.key;
        for (int id = r.first; id <= r.last; ++id) EXPECT_EQ(d.getEveryTaskPro(id), value) << id;
    }
    // A time game started twice, read-add-write through the first id.
    d.setEveryTaskPro(1, 0);
    for (int i = 0; i < 2; ++i) d.setEveryTaskPro(1, d.getEveryTaskPro(1) + 1);
    EXPECT_EQ(d.getEveryTaskPro(3), 2);

    auto before = d.store().entries();
    for (int bad : {0, -1, 45, 100}) {
        d.setEveryTaskPro(bad, 99);
        EXPECT_EQ(d.getEveryTaskPro(bad), 0) << bad;
    }
    for (int bad : {0, 6, -2}) {
        d.setTodayTaskNum(bad, 9);
        EXPECT_EQ(d.getTodayTaskNum(bad), 0) << bad;
        d.setTimePropLock(bad, true);
        EXPECT_FALSE(d.getTimePropLock(bad)) << bad;
    }
    EXPECT_EQ(d.store().entries(), before);

    d.setTodayTaskNum(5, 17);
    EXPECT_EQ(d.store().getInt("todayTaskNum5", 0), 17);
    d.setTimePropLock(5, true);
    EXPECT_EQ(d.store().getInt("timePropLock5", 0), 1);
    EXPECT_TRUE(d.getTimePropLock(5));
}

// Inputs: the day of the last reset and today. Expected: a reset only on a later date number.
TEST_F(GameDataTest, DailyTaskResetAcrossDates) {
    struct Case {
        int lastReset;
        int today;
        bool resets;
    } cases[] = {
        {0, 20240305, true},          // first opening ever
        {20240304, 20240305, true},
        {20240131, 20240201, true},   // month change
        {20241231, 20250101, true},
        {20240305, 20240305, false},  // same day
        {20240306, 20240305, false},  // clock set back
    };
    for (const Case& c : cases) {
        GAMEDATA::destroyInstance();
        std::filesystem::remove(savePath());
        GAMEDATA& d = data();
        d.setDaliyTime(c.lastReset);
        for (int id = 1; id <= 44; ++id) d.setEveryTaskPro(id, 5);
        for (int n = 1; n <= 5; ++n) d.setTodayTaskNum(n, n + 10);
        d.setCurTask(12);
        d.setDaliyNum(3);

        setDate(c.today);
        EXPECT_EQ(d.resetDailyTask(), c.resets) << c.lastReset << " -> " << c.today;
        EXPECT_EQ(d.getDaliyTime(), c.resets ? c.today : c.lastReset);
        for (int id = 1; id <= 44; ++id) EXPECT_EQ(d.getEveryTaskPro(id), c.resets ? 0 : 5) << id;
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(d.getTodayTaskNum(n), c.resets ? 0 : n + 10) << n;
        EXPECT_EQ(d.getCurTask(), c.resets ? 0 : 12);
        EXPECT_EQ(d.getDaliyNum(), c.resets ? 0 : 3);
    }
}

TEST_F(GameDataTest, DailyResetIsOneFlushWithTheDayWrittenLast) {
    GAMEDATA& d = data();
    setDate(20240305);
    long flushes = d.store().flushCount();
    EXPECT_TRUE(d.resetDailyTask());
    EXPECT_EQ(d.store().flushCount(), flushes + 1);
    EXPECT_EQ(relaunch().getDaliyTime(), 20240305);
}

// Inputs: last claim, today and the cycle day. Expected: whether the reward is offered and the
// day it offers; only consecutive date numbers keep the cycle going.
TEST_F(GameDataTest, DailyLoginCheckAcrossDates) {
    struct Case {
        int lastClaim;
        int today;
        bool offered;
        int dayAfter;
    } cases[] = {
        {0, 20240305, true, 1},          // first start
        {20240304, 20240305, true, 4},   // next day: the cycle goes on
        {20240303, 20240305, true, 1},   // a day missed
        {20240131, 20240201, true, 1},   // month change: numbers are not consecutive
        {20240305, 20240305, false, 4},  // already claimed today
        {20240306, 20240305, false, 4},  // clock set back
    };
    for (const Case& c : cases) {
        GAMEDATA& d = data();
        d.setDailyLandTime(c.lastClaim);
        d.setDailyRewardNum(4);
        setDate(c.today);
        EXPECT_EQ(d.checkDailyLogin(), c.offered) << c.lastClaim << " -> " << c.today;
        EXPECT_EQ(d.getDailyRewardNum(), c.dayAfter) << c.lastClaim << " -> " << c.today;
    }
}

}  // namespace
