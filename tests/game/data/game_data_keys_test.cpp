/*
 * Runs the integer accessors of the save from one table of key name, default, getter and setter,
 * then checks what surrounds them: unusable values, colour indexes, level state, batches, process
 * exit and a torn file. The tests reach the record through data() and look behind it through
 * store(), so a getter and setter that agree on a wrong key still fail. Where a test asks what was
 * really saved, it calls relaunch() and reads from the record that returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "common/data_fixture.h"
#include "game/data/key_ranges.h"

namespace {

using sftest::GameDataTest;

// One row of the key table. The accessors are held as function objects so that a single loop can
// drive pairs with different names. KEY fills the fields by position, so their order here must
// match the macro.
struct IntKey {
    const char* key;
    int fallback;
    std::function<int(GAMEDATA&)> get;
    std::function<void(GAMEDATA&, int)> set;
};

// Get and Set are pasted in as member names: KEY("coin", 100, getCoin, setCoin) yields lambdas
// calling d.getCoin() and d.setCoin(v). A misspelt accessor therefore fails to compile, while a
// wrong key string shows only when the tests run.
#define KEY(key, fallback, Get, Set) \
    IntKey{key, fallback, [](GAMEDATA& d) { return d.Get(); }, [](GAMEDATA& d, int v) { d.Set(v); }}

// Inputs: every integer key of the save with its accessors. Expected: a fresh save reads the
// default, and the setter writes exactly that key name (the file format).
const std::vector<IntKey>& intKeys() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. Key
    // names must be unique, because EverySetterWritesItsOwnKey compares the number of rows with
    // the number of stored entries.
    static const std::vector<IntKey> keys = {
        KEY("coin", 100, getCoin, setCoin),
        KEY("diamond", 100, getDiamond, setDiamond),
        KEY("physical", 5, getPhysical, setPhysical),
        KEY("RoleTiLiCountDownHi", 0, getRoleTiLiCountDownHi, setRoleTiLiCountDownHi),
        KEY("RoleTiLiCountDownLo", 0, getRoleTiLiCountDownLo, setRoleTiLiCountDownLo),
        KEY("head", 1, getHead, setHead),
        KEY("personLevel", 1, getPersonLv, setPersonLv),
        KEY("exp", 0, getExp, setExp),
        KEY("firstExp", 0, getFirstExp, setFirstExp),
        KEY("levelHighest", 1, getHistoryLevel, setHistoryLevel),
        KEY("levelHighestScore", 0, getHistoryScore, setHistoryScore),
        KEY("classicHighest", 0, getClassicHighest, setClassicHighest),
        KEY("timeHighestScore", 0, getTimeHighest, setTimeHighest),
        KEY("pkHighest", 0, getPkHighest, setPkHighest),
        KEY("PkHighestStar", 0, getPkHighestStar, setPkHighestStar),
        KEY("PkMatchHead", 0, getPkMatchHead, setPkMatchHead),
        KEY("saveLevel", 0, getSaveLevel, setSaveLevel),
        KEY("saveLevelScore", 0, getSaveLevelScore, setSaveLevelScore),
        KEY("blueLv", 1, getBlueLv, setBlueLv),
        KEY("greenLv", 1, getGreenLv, setGreenLv),
        KEY("yellowLv", 1, getYellowLv, setYellowLv),
        KEY("redLv", 1, getRedLv, setRedLv),
        KEY("purpleLv", 1, getPurpleLv, setPurpleLv),
        KEY("bombNum", 0, getBombNum, setBombNum),
        KEY("magicNum", 0, getMagicNum, setMagicNum),
        KEY("backTimeNum", 0, getBackTimeNum, setBackTimeNum),
        KEY("blackHoleNum", 0, getBlackHoleNum, setBlackHoleNum),
        KEY("scoreAddNum", 0, getScoreAddNum, setScoreAddNum),
        KEY("audioSwitch", 0, getAudioSwitch, setAudioSwitch),
        KEY("clientStartTime", 0, getClientStartTime, setClientStartTime),
        KEY("pkorRank", 0, getPkOrRankLayer, setPkOrRankLayer),
        KEY("rankInit", 0, getRankInit, setRankInit),
        KEY("PkRankInit", 0, getPkRankInit, setPkRankInit),
        KEY("sevenRankInit", 0, getSevenRankInit, setSevenRankInit),
        KEY("weekTimeHi", 0, getWeekTimeHi, setWeekTimeHi),
        KEY("weekTimeLo", 0, getWeekTimeLo, setWeekTimeLo),
        KEY("classicWeekHighest", 0, getClassicWeekHighest, setClassicWeekHighest),
        KEY("timeWeekHighest", 0, getTimeWeekHighest, setTimeWeekHighest),
        KEY("levelWeekHighest", 0, getLevelWeekHighest, setLevelWeekHighest),
        KEY("isUpdateClassicRank", 0, getClassicUpdateRank, setClassicUpdateRank),
        KEY("isUpdateTimeRank", 0, getTimeUpdateRank, setTimeUpdateRank),
        KEY("isUpdateLevelRank", 0, getLevelUpdateRank, setLevelUpdateRank),
        KEY("PkRankUpdate", 0, getPkRankUpdate, setPkRankUpdate),
        KEY("classicCurRank", 0, getClassicCurRank, setClassicCurRank),
        KEY("timeCurRank", 0, getTimeCurRank, setTimeCurRank),
        KEY("levelCurRank", 0, getLevelCurRank, setLevelCurRank),
        KEY("pkCurRanking", 0, getPkCurRanking, setPkCurRanking),
        KEY("daliyTime", 0, getDaliyTime, setDaliyTime),
        KEY("daliyNum", 0, getDaliyNum, setDaliyNum),
        KEY("curTask", 1, getCurTask, setCurTask),
        KEY("dailyRewardNum", 1, getDailyRewardNum, setDailyRewardNum),
        KEY("dailyLandTime", 0, getDailyLandTime, setDailyLandTime),
        KEY("isFirstGame", 0, getFirstGame, setFirstGame),
        KEY("packageTime", 17, getPackageTime, setPackageTime),
        KEY("TimeReducePhysical", 0, getTimeReducePhysical, setTimeReducePhysical),
    };
    return keys;
}

// The check for an empty store comes last, after the getters have run, so it also shows that
// reading a default does not store it.
TEST_F(GameDataTest, FreshSaveReadsEveryDefault) {
    for (const IntKey& k : intKeys()) {
        EXPECT_EQ(k.get(data()), k.fallback) << k.key;
    }
    EXPECT_EQ(data().getPlayerName(), "");
    EXPECT_EQ(data().getPkMatchName(), "");
    EXPECT_FALSE(data().getPropIsAllClear());
    // Levels and looks are read here by colour index 0 to 4, a path the table's named accessors do
    // not take.
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(data().getStarLevel(c), 1);
        EXPECT_EQ(data().getStarDressNum(c), 5);
    }
    // Creating the record writes nothing: a first launch starts from an empty save.
    EXPECT_TRUE(data().store().entries().empty());
}

TEST_F(GameDataTest, EverySetterWritesItsOwnKey) {
    // A running value gives neighbouring keys different numbers, so a getter that reads some other
    // key is likely to return the wrong one.
    int value = 1000;
    for (const IntKey& k : intKeys()) {
        ++value;
        // Keys with a usable range get a distinct value inside it.
        if (const KeyRange* range = usableRangeOf(k.key)) {
            // Wraps the running value into the range. With lo 1 and hi 30, 1001 becomes 1 + 1000 %
            // 30 = 11, and the next key continues from 12. The 1LL keeps the count of values from
            // overflowing an int when the range is 0 to INT_MAX.
            value = range->lo + static_cast<int>((static_cast<long long>(value) - range->lo) % (range->hi - range->lo + 1LL));
        }
        k.set(data(), value);
        // Reading the store directly with -1 as fallback tells a key that was not written from one
        // holding its default.
        EXPECT_EQ(data().store().getInt(k.key, -1), value) << k.key;
        EXPECT_EQ(k.get(data()), value) << k.key;
    }
    // Equal counts mean no setter wrote a second key on the side. This must stay ahead of the
    // setters below, which add three entries that are not in the table.
    EXPECT_EQ(data().store().entries().size(), intKeys().size());

    // Accented letters and markup characters must come back from the store unchanged.
    data().setPlayerName("Zoë <&>");
    data().setPkMatchName("LuckyOtter");
    data().setPropIsAllClear(true);
    EXPECT_EQ(data().store().getString("playerName"), "Zoë <&>");
    EXPECT_EQ(data().store().getString("pkMatchName"), "LuckyOtter");
    EXPECT_EQ(data().store().getInt("isClear", 0), 1);
}

// Inputs: a stored value the game cannot use. Expected: the key's default, one stderr line for
// the key however often it is read, and the checks built on it run without overflow.
TEST_F(GameDataTest, UnusableStoredValuesReadAsTheDefault) {
    const struct {
        const char* key;
        int stored;
        int reads;
    } cases[] = {
        {"dailyLandTime", INT_MIN, 0}, {"packageTime", INT_MIN, 17}, {"packageTime", INT_MAX, 17},
        {"coin", -5, 100},             {"physical", INT_MIN, 5},     {"weekTimeHi", INT_MIN, 0},
        {"RoleTiLiCountDownHi", INT_MAX, 0}, {"exp", INT_MAX, 0},
        {"clientStartTime", INT_MAX, 0}, {"dailyLandTime", 20240305, 20240305}, {"packageTime", 20, 20},
    };
    for (const auto& c : cases) {
        // The relaunch matters for keys listed more than once: packageTime expects a fresh stderr
        // line for INT_MIN and again for INT_MAX.
        data().setInt(c.key, c.stored);
        GAMEDATA& fresh = relaunch();
        testing::internal::CaptureStderr();
        // The fallback passed in depends on the case. A usable value such as packageTime 20 is
        // read with -1, so 20 can only come from the store; coin -5 is read with its default 100
        // and must give 100.
        EXPECT_EQ(fresh.getInt(c.key, c.reads == c.stored ? -1 : c.reads), c.reads) << c.key << " " << c.stored;
        fresh.getInt(c.key, c.reads);
        const std::string err = testing::internal::GetCapturedStderr();
        const bool usable = c.reads == c.stored;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), usable ? 0 : 1) << c.key << ": " << err;
        if (!usable) EXPECT_NE(err.find(c.key), std::string::npos) << err;
    }
    // The launch's day checks and the week check on the worst stored values.
    setDate(20240305);
    data().setDailyLandTime(INT_MIN);
    data().setDaliyTime(INT_MIN);
    data().setWeekTimeHi(INT_MIN);
    data().setSevenRankInit(1);
    // Captured only to keep the expected complaints out of the test output; the loop above has
    // already counted such lines.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(data().checkDailyLogin());
    EXPECT_TRUE(data().resetDailyTask());
    EXPECT_TRUE(data().decideIsUpdate());
    testing::internal::GetCapturedStderr();
}

// Inputs: colour-indexed setters. Expected: only the keys of that colour change; 5 is all colours
// for the level; anything else outside 0..4 writes nothing and reads the defaults.
TEST_F(GameDataTest, ColourIndexedAccessors) {
    // Position is the colour index: 0 blue, 1 green, 2 yellow, 3 red, 4 purple. Both arrays must
    // keep this order.
    const char* levelKeys[] = {"blueLv", "greenLv", "yellowLv", "redLv", "purpleLv"};
    const char* dressKeys[] = {"starBlueDressNum", "starGreenDressNum", "starYellowDressNum", "starRedDressNum",
                               "starPurpleDressNum"};
    for (int c = 0; c < 5; ++c) {
        // Levels 10 to 14 differ per colour, and each key is still unset before its turn, so a
        // write to the wrong colour leaves -1 here.
        data().setStarLevel(c, 10 + c);
        data().setStarDressNum(c, 15);
        EXPECT_EQ(data().store().getInt(levelKeys[c], -1), 10 + c);
        EXPECT_EQ(data().store().getInt(dressKeys[c], -1), 15);
        EXPECT_EQ(data().getStarLevel(c), 10 + c);
        EXPECT_EQ(data().getStarDressNum(c), 15);
    }
    long flushes = data().store().flushCount();
    data().setStarLevel(5, 30);
    // All five colours in one flush.
    EXPECT_EQ(data().store().flushCount(), flushes + 1);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(data().getStarLevel(c), 30);

    auto before = data().store().entries();
    // The colours hold level 30 and look 15 by now, so getting 1 and 5 shows that a bad index is
    // not clamped to a neighbouring colour.
    for (int bad : {-1, 6, 7, 100}) {
        data().setStarLevel(bad, 2);
        data().setStarDressNum(bad, 10);
        EXPECT_EQ(data().getStarLevel(bad), 1) << bad;
        EXPECT_EQ(data().getStarDressNum(bad), 5) << bad;
    }
    // Index 5 means all colours for levels only. The 5 read back is the default look, not the
    // index.
    data().setStarDressNum(5, 10);
    EXPECT_EQ(data().getStarDressNum(5), 5);
    EXPECT_EQ(data().store().entries(), before);
}

TEST_F(GameDataTest, InMemoryStateStartsInitialised) {
    GAMEDATA& d = data();
    EXPECT_EQ(d.m_curLevel, 0);
    EXPECT_EQ(d.m_curLevelNum, 1);
    EXPECT_EQ(d.m_targetScore, d.getCheckScore(1));
    // The comparison above would also pass if both sides were 0, so the target is checked on its
    // own.
    EXPECT_GT(d.m_targetScore, 0);
    EXPECT_EQ(d.m_touchState, TouchState::Pick);
    // The braced list needs a single element type, hence the cast of the game mode to int.
    for (int v : {d.m_levelScore, d.m_classicScore, d.m_timeScore, d.m_pkScore, static_cast<int>(d.m_gameMode), d.m_timeProp1,
                  d.m_timeProp2, d.m_timeProp3, d.m_timeProp4, d.m_scoreAddPercent, d.m_timePropCount,
                  d.m_luckyScorePercent, d.m_luckyCoinPercent, d.m_luckySuperBomb, d.m_pkStarTimes, d.m_pkReward,
                  d.m_pkStakeType, d.m_pkStake}) {
        EXPECT_EQ(v, 0);
    }
}

TEST_F(GameDataTest, SetCurLevelFollowsTheCheckpointTable) {
    GAMEDATA& d = data();
    // The index counts from 0 and the checkpoint table from 1, so index 2 is level number 3 with
    // the target of row 3.
    d.setCurLevel(2);
    EXPECT_EQ(d.m_curLevel, 2);
    EXPECT_EQ(d.m_curLevelNum, 3);
    EXPECT_EQ(d.m_targetScore, d.getCheckScore(3));
    // Negative and past-the-table indexes leave the level where it is.
    for (int bad : {-1, d.getCheckPointTotal(), d.getCheckPointTotal() + 5}) {
        d.setCurLevel(bad);
        EXPECT_EQ(d.m_curLevel, 2) << bad;
        EXPECT_EQ(d.m_curLevelNum, 3) << bad;
        EXPECT_EQ(d.m_targetScore, d.getCheckScore(3)) << bad;
    }
    // The highest accepted index, one below the first rejected one, uses the table's last row.
    d.setCurLevel(d.getCheckPointTotal() - 1);
    EXPECT_EQ(d.m_targetScore, d.getCheckScore(d.getCheckPointTotal()));
    // A nonzero score and the last level are in place first, so that initData() has something
    // visible to reset.
    d.m_levelScore = 77;
    d.initData();
    EXPECT_EQ(d.m_curLevel, 0);
    EXPECT_EQ(d.m_curLevelNum, 1);
    EXPECT_EQ(d.m_levelScore, 0);
    EXPECT_EQ(d.m_targetScore, d.getCheckScore(1));
}

// A write must be on disk before the process ends: the child writes and exits at once without
// any clean-up, the parent reads the values in a new record.
TEST_F(GameDataTest, WritesSurviveARestartOfTheProcess) {
    data();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child drops the record inherited through fork and opens its own, as a new process would.
    // This branch must end in _exit, or the child would go on to run the remaining tests as well.
    if (child == 0) {
        GAMEDATA::destroyInstance();
        GAMEDATA* d = GAMEDATA::getInstance();
        d->setCoin(7);
        d->setPlayerName("NimbleFox");
        d->setClientStartTime(d->getClientStartTime() + 1);
        // What quitting does before the process ends.
        d->store().waitIdle();
        ::_exit(0);
    }
    // The parent has to wait before it relaunches, or it could read the file before the child has
    // written it.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Stops here if a signal killed the child, so that a wrong value below points to a lost write
    // and not to a crash.
    ASSERT_TRUE(WIFEXITED(status));
    GAMEDATA& d = relaunch();
    EXPECT_EQ(d.getCoin(), 7);
    EXPECT_EQ(d.getPlayerName(), "NimbleFox");
    EXPECT_EQ(d.getClientStartTime(), 1);
    d.setClientStartTime(d.getClientStartTime() + 1);
    EXPECT_EQ(relaunch().getClientStartTime(), 2);
    // Pins the text of the file itself, which a getter and setter changed together would not
    // reveal.
    EXPECT_NE(sftest::readAll(savePath()).find("<int key=\"clientStartTime\">2</int>"), std::string::npos);
}

TEST_F(GameDataTest, PayOutInABatchReachesTheFileOnce) {
    GAMEDATA& d = data();
    long flushes = d.store().flushCount();
    {
        // The batch lasts as long as this variable, so it needs a name: an unnamed result would be
        // destroyed at the end of the statement.
        auto payOut = d.batch();
        d.setDiamond(d.getDiamond() - 20);
        d.setCoin(d.getCoin() + 400);
        d.setDailyRewardNum(2);
        d.setDailyLandTime(20240305);
        // Nothing on disk until the batch closes.
        EXPECT_EQ(sftest::readAll(savePath()).find("dailyLandTime"), std::string::npos);
    }
    EXPECT_EQ(d.store().flushCount(), flushes + 1);
    GAMEDATA& again = relaunch();
    // From the defaults of 100 each: 100 - 20 = 80 diamonds and 100 + 400 = 500 coins.
    EXPECT_EQ(again.getDiamond(), 80);
    EXPECT_EQ(again.getCoin(), 500);
    EXPECT_EQ(again.getDailyLandTime(), 20240305);
}

TEST_F(GameDataTest, DamagedSaveStartsFromDefaults) {
    data().setCoin(3);
    GAMEDATA::destroyInstance();
    // The closing save tag is missing although the coin entry is complete. The test expects 100
    // and not 3, so nothing is salvaged from a torn file.
    sftest::writeAll(savePath(), "<save><int key=\"coin\">3</int>");  // torn by hand
    ::testing::internal::CaptureStderr();
    GAMEDATA& d = *GAMEDATA::getInstance();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(d.getCoin(), 100);
    EXPECT_NE(err.find("damaged"), std::string::npos);
    // Starting from defaults must not block later saving.
    d.setCoin(9);
    EXPECT_EQ(relaunch().getCoin(), 9);
}

}  // namespace
