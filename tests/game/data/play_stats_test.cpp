// The statistics: each finished game counted in its mode with its best and average, the tally
// of a game (pieces, biggest group, cleared boards, time) added once at its result, PK results,
// totals past 32 bits, the longest daily streak, and keys that are missing or damaged.

#include <algorithm>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "common/data_fixture.h"
#include "game/data/daily_record.h"
#include "game/data/game_tally.h"
#include "game/data/play_stats.h"

namespace {

using playstats::StatsMode;
using sftest::GameDataTest;

class PlayStatsTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        tally::begin();
    }
    // A game of mode that popped the given pieces in one group each, reaching its result.
    static void playGame(StatsMode mode, int score, std::initializer_list<int> groups = {}, float seconds = 0.0f) {
        tally::begin();
        for (const int g : groups) tally::notePop(g, true);
        tally::addTime(seconds);
        playstats::recordResult(mode, score);
    }
};

// Inputs: finished games in order (mode, score). Expected: per mode, games, best and the
// rounded average; the daily board never mixes into classic.
TEST_F(PlayStatsTest, EachResultCountsInItsModeWithBestAndAverage) {
    const struct {
        StatsMode mode;
        int score;
    } games[] = {
        {StatsMode::Level, 830}, {StatsMode::Level, 2400}, {StatsMode::Level, 1001}, {StatsMode::Classic, 950},
        {StatsMode::Daily, 4550}, {StatsMode::Time, 8255}, {StatsMode::Time, 0},     {StatsMode::Pk, 260},
    };
    for (const auto& g : games) playGame(g.mode, g.score);
    const struct {
        StatsMode mode;
        int games, best, average;
    } expected[] = {
        {StatsMode::Level, 3, 2400, 1410},  // 4231 / 3 = 1410.33
        {StatsMode::Classic, 1, 950, 950},
        {StatsMode::Time, 2, 8255, 4128},   // 4127.5 rounds up
        {StatsMode::Pk, 1, 260, 260},
        {StatsMode::Daily, 1, 4550, 4550},
    };
    relaunch();
    const playstats::PlayStats stats = playstats::readStats();
    for (const auto& e : expected) {
        const playstats::ModeStats& m = stats.of(e.mode);
        const int mode = static_cast<int>(e.mode);
        EXPECT_EQ(m.games, e.games) << "mode " << mode;
        EXPECT_EQ(m.best, e.best) << "mode " << mode;
        EXPECT_EQ(m.average(), e.average) << "mode " << mode;
    }
}

TEST_F(PlayStatsTest, AClassicGameOnTheDailyBoardCountsAsDaily) {
    EXPECT_EQ(playstats::statsModeOf(GameMode::Classic, true), StatsMode::Daily);
    EXPECT_EQ(playstats::statsModeOf(GameMode::Classic, false), StatsMode::Classic);
    EXPECT_EQ(playstats::statsModeOf(GameMode::Level, true), StatsMode::Level);
    EXPECT_EQ(playstats::statsModeOf(GameMode::Time, false), StatsMode::Time);
    EXPECT_EQ(playstats::statsModeOf(GameMode::Pk, false), StatsMode::Pk);
}

// An undone pop takes back its pieces and its group; a blast is no group; what a game tallied
// is added once, at its result, and the next game starts from nothing.
TEST_F(PlayStatsTest, TheTallyOfEachGameIsAddedAtItsResult) {
    tally::begin();
    tally::notePop(5, true);
    tally::notePop(12, true);
    tally::takeBackPop();
    tally::notePop(30, false);  // a bomb's blast
    tally::noteBoardCleared();
    tally::addTime(61.6f);
    EXPECT_EQ(tally::current().pieces, 35);
    EXPECT_EQ(tally::current().biggestGroup, 5);
    EXPECT_EQ(data().store().has("statsPiecesPopped"), false) << "play writes nothing";
    playstats::recordResult(StatsMode::Classic, 100);

    playGame(StatsMode::Level, 200, {9, 2}, 10.2f);
    // A game left before its result adds nothing, not even to the next one.
    tally::begin();
    tally::notePop(40, true);
    tally::addTime(300.0f);
    playGame(StatsMode::Time, 300, {3}, 50.0f);

    const playstats::PlayStats stats = playstats::readStats();
    EXPECT_EQ(stats.piecesPopped, 35 + 11 + 3);
    EXPECT_EQ(stats.biggestGroup, 9);
    EXPECT_EQ(stats.boardsCleared, 1);
    EXPECT_EQ(stats.secondsPlayed, 62 + 10 + 50);
}

// Inputs: PK results in order. Expected: wins, losses and draws, all counted as PK games.
TEST_F(PlayStatsTest, PkResultsCountWinsLossesAndDraws) {
    for (const int winner : {1, -1, -1, 0, 1, -1}) playstats::recordPkResult(1000, winner);
    const playstats::PlayStats stats = playstats::readStats();
    EXPECT_EQ(stats.pkWins, 2);
    EXPECT_EQ(stats.pkLosses, 3);
    EXPECT_EQ(stats.pkDraws, 1);
    EXPECT_EQ(stats.of(StatsMode::Pk).games, 6);
}

TEST_F(PlayStatsTest, ScoreTotalsGoPast32BitsAndSurviveARelaunch) {
    for (int i = 0; i < 3; ++i) playGame(StatsMode::Level, 2000000000);
    playGame(StatsMode::Level, 1);
    relaunch();
    const playstats::ModeStats level = playstats::readStats().of(StatsMode::Level);
    EXPECT_EQ(level.total, 6000000001LL);
    EXPECT_EQ(level.average(), 1500000000);
    EXPECT_EQ(level.best, 2000000000);
}

TEST_F(PlayStatsTest, CountersStopAtTheirTop) {
    data().setIntToXML("statsClassicGames", 1000000000);
    data().setIntToXML("statsPiecesPopped", 999999990);
    playGame(StatsMode::Classic, 10, {20});
    const playstats::PlayStats stats = playstats::readStats();
    EXPECT_EQ(stats.of(StatsMode::Classic).games, 1000000000);
    EXPECT_EQ(stats.piecesPopped, 1000000000);
}

TEST_F(PlayStatsTest, AFreshRecordReadsNothingPlayed) {
    const playstats::PlayStats stats = playstats::readStats();
    for (const playstats::ModeStats& m : stats.modes) {
        EXPECT_EQ(m.games, 0);
        EXPECT_EQ(m.best, 0);
        EXPECT_EQ(m.average(), 0);
    }
    EXPECT_EQ(stats.pkWins + stats.pkLosses + stats.pkDraws, 0);
    EXPECT_EQ(stats.biggestGroup + stats.boardsCleared + stats.piecesPopped + stats.secondsPlayed, 0);
    EXPECT_EQ(stats.longestStreak, 0);
}

// Inputs: a damaged stored value. Expected: the statistic reads 0 with one stderr line naming
// the key however often it is read, and the next result counts on from 0.
TEST_F(PlayStatsTest, DamagedValuesReadZeroWithOneLine) {
    const struct {
        const char* key;
        int stored;
    } cases[] = {
        {"statsLevelGames", -3},       {"statsLevelGames", INT_MAX}, {"statsTimeBest", -1},
        {"statsPkTotalHi", INT_MIN},   {"statsBiggestGroup", 82},    {"statsPiecesPopped", -100},
        {"statsTimePlayed", INT_MIN},  {"statsPkDraws", -1},         {"dailyBoardLongestStreak", -7},
    };
    for (const auto& c : cases) {
        data().setIntToXML(c.key, c.stored);
        relaunch();
        testing::internal::CaptureStderr();
        const playstats::PlayStats stats = playstats::readStats();
        playstats::readStats();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.key << ": " << err;
        EXPECT_NE(err.find(c.key), std::string::npos) << err;
        EXPECT_EQ(stats.of(StatsMode::Level).games, 0) << c.key;
        EXPECT_EQ(stats.of(StatsMode::Time).best, 0) << c.key;
        EXPECT_EQ(stats.of(StatsMode::Pk).total, 0) << c.key;
        EXPECT_EQ(stats.biggestGroup + stats.piecesPopped + stats.secondsPlayed + stats.pkDraws, 0) << c.key;
        EXPECT_EQ(stats.longestStreak, 0) << c.key;
        data().store().remove(c.key);
    }
    data().setIntToXML("statsLevelGames", -3);
    testing::internal::CaptureStderr();
    playGame(StatsMode::Level, 500);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(playstats::readStats().of(StatsMode::Level).games, 1);
}

TEST_F(PlayStatsTest, AValueStoredAsTextReadsZeroWithOneLine) {
    data().setStringToXML("statsClassicGames", "lots");
    relaunch();
    testing::internal::CaptureStderr();
    EXPECT_EQ(playstats::readStats().of(StatsMode::Classic).games, 0);
    playstats::readStats();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("statsClassicGames"), std::string::npos) << err;
}

// Inputs: counted daily games on dates. Expected: the longest streak keeps the longest run; a
// streak from before the longest was kept counts too.
TEST_F(PlayStatsTest, LongestDailyStreakOutlivesABrokenStreak) {
    data().setIntToXML("dailyBoardStreak", 4);
    EXPECT_EQ(playstats::readStats().longestStreak, 4);
    data().store().remove("dailyBoardStreak");
    for (const int date : {20261201, 20261202, 20261203, 20261204, 20261205, 20261207, 20261208}) {
        daily::recordGame(date, true, 100, 3);
    }
    EXPECT_EQ(daily::streakOn(20261208), 2);
    EXPECT_EQ(playstats::readStats().longestStreak, 5);
    daily::recordGame(20261208, true, 100, 3);  // practice: no change
    EXPECT_EQ(playstats::readStats().longestStreak, 5);
}

}  // namespace
