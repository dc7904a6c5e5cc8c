// The daily board's record: one counted game a day, later games and a clock set back are
// practice, the streak counts calendar days in a row, the day's best and the share line.

#include <gtest/gtest.h>

#include "common/data_fixture.h"
#include "game/data/daily_record.h"

namespace {

using sftest::GameDataTest;

// Inputs: a date. Expected: the next and the previous calendar day.
TEST(DailyDates, NextAndPreviousDayAcrossMonthsYearsAndLeapDays) {
    const struct {
        int date, next, previous;
    } cases[] = {
        {20261230, 20261231, 20261229}, {20261231, 20270101, 20261230}, {20270101, 20270102, 20261231},
        {20240228, 20240229, 20240227}, {20240301, 20240302, 20240229}, {20230301, 20230302, 20230228},
        {21000228, 21000301, 21000227}, {20000229, 20000301, 20000228}, {20260430, 20260501, 20260429},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(daily::nextDate(c.date), c.next) << c.date;
        EXPECT_EQ(daily::previousDate(c.date), c.previous) << c.date;
        EXPECT_TRUE(daily::isDate(c.date));
    }
    for (int bad : {0, 20261232, 20260229, 20261300, 20260001, 19691231, -20261230}) EXPECT_FALSE(daily::isDate(bad)) << bad;
}

TEST(DailyDates, EachDayHasItsOwnSeedTheSameOnEveryRun) {
    EXPECT_EQ(daily::seedOf(20261230), daily::seedOf(20261230));
    std::set<std::uint32_t> seeds;
    int date = 20260101;
    for (int n = 0; n < 730; ++n, date = daily::nextDate(date)) seeds.insert(daily::seedOf(date));
    EXPECT_EQ(seeds.size(), 730u);
}

TEST(DailyText, ShareLineAndGroupedNumbers) {
    EXPECT_EQ(daily::shareLine(20261230, 4550, 1, "left", "K7QM-R2XFD"), "Starfold 2026-12-30 \u00b7 4 550 \u00b7 1 left \u00b7 K7QM-R2XFD");
    EXPECT_EQ(daily::shareLine(0, 80, 12, "left", "K7QM-R2XFD"), "Starfold \u00b7 80 \u00b7 12 left \u00b7 K7QM-R2XFD");
    const std::pair<int, const char*> numbers[] = {{0, "0"}, {999, "999"}, {1000, "1 000"}, {123456, "123 456"}, {1234567, "1 234 567"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(daily::groupedNumber(value), text) << value;
}

// Inputs: games in order (date, countable, score). Expected: counted, best and streak shown.
TEST_F(GameDataTest, FirstFinishedGameOfADayCountsAndAClockSetBackNeverCountsAgain) {
    const struct {
        int date;
        bool countable;
        int score;
        bool counted;
        int best;
        int streak;
    } games[] = {
        {20261228, true, 900, true, 900, 1},
        {20261228, true, 1500, false, 1500, 1},   // practice raises the day's best only
        {20261229, false, 3000, false, 3000, 1},  // an old code typed on another day never counts
        {20261229, true, 700, true, 3000, 2},     // the next day counts and extends the streak
        {20261228, true, 5000, false, 5000, 2},   // clock set back a day: practice
        {20261229, true, 800, false, 3000, 2},    // and forward again: still practice
        {20261231, true, 400, true, 400, 1},      // a day missed starts the streak over
    };
    for (std::size_t k = 0; k < std::size(games); ++k) {
        const auto& g = games[k];
        // What the play screen foresees (a practice game's free hint) is what the result records.
        EXPECT_EQ(daily::wouldCount(g.date, g.countable), g.counted) << "game " << k;
        const daily::Outcome out = daily::recordGame(g.date, g.countable, g.score, 3);
        EXPECT_EQ(out.counted, g.counted) << "game " << k;
        EXPECT_EQ(out.best, g.best) << "game " << k;
        EXPECT_EQ(out.streak, g.streak) << "game " << k;
    }
    GAMEDATA& again = relaunch();
    EXPECT_EQ(again.getIntFromXML("dailyBoardDay", 0), 20261231);
    EXPECT_EQ(again.getIntFromXML("dailyBoardScore", 0), 400);
    EXPECT_EQ(daily::resultOf(20261231).score, 400);
    EXPECT_EQ(daily::resultOf(20261230).date, 0);
    EXPECT_EQ(daily::streakOn(20270101), 1);
    EXPECT_EQ(daily::streakOn(20270102), 0);
}

TEST_F(GameDataTest, ADamagedDailyDateReadsAsNoneAndTheNextGameCounts) {
    data().setIntToXML("dailyBoardDay", 99999999);
    data().setIntToXML("dailyBoardStreak", 40);
    const daily::Outcome out = daily::recordGame(20261230, true, 100, 0);
    EXPECT_TRUE(out.counted);
    EXPECT_EQ(out.streak, 1);
}

}  // namespace
