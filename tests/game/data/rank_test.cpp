/*
 * Checks the leaderboards of GAMEDATA: making rivals, storing rows, sorting the player in and the
 * weekly reset. Generation fills rows 1 to 5 from a seed taken from the clock and sets the
 * player's rank to 0; sorting then places the player from that rank and the board's own best. Both
 * work on the same stored rows, so the tests set names, rows, rank and score before they call
 * sortRank. The frozen clock decides both which rivals appear and how old the week is. Rows count
 * from 1; Time and Level have five, Classic and PK six.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/data_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/random48.h"
#include "engine/io/plist.h"
#include "game/data/table_mask.h"
#include "game/app/global_fun.h"

namespace {

using sftest::GameDataTest;

// Expected score limits of one board, with its best already added in. The largest drop between
// neighbours is 50 + step - 1, so a step of 200 allows 50 to 249 and a step of 5000 allows 50 to
// 5049.
struct BoardCase {
    RankBoard board;
    const char* bestKey;  // null: the PK board does not build on a best
    int best;
    long long firstLow;   // first row: best + floor .. best + floor + spread - 1
    long long firstHigh;
    int step;             // later rows: 50 .. 50 + step - 1 below the row above
};

// Inputs: each board with a known best. Expected: every generated row within the board's ranges,
// across many seeds.
TEST_F(GameDataTest, GeneratedRivalsStayInTheirRanges) {
    // For Time, the best of 1000 plus a floor of 99999 gives 100999, and a spread of 9999999 ends
    // at 100999 + 9999998 = 10100997. Changing a best here must move both limits with it.
    const BoardCase cases[] = {
        {RankBoard::Time, "timeHighestScore", 1000, 100999, 10100997, 5000},
        {RankBoard::Classic, "classicHighest", 200, 10199, 110197, 5000},
        {RankBoard::Level, "levelHighestScore", 0, 99999, 10099997, 5000},
        {RankBoard::Pk, nullptr, 0, 3000, 102998, 200},
    };
    GAMEDATA& d = data();
    d.setPersonLv(4);
    const int names = d.getNameTotal();
    // Crosses the two name parts, since a rival may take them from different rows. The range runs
    // from row 20 to names - 1, so the table's last row is left out.
    std::set<std::string> allowed;
    for (int a = 20; a < names; ++a) {
        for (int b = 20; b < names; ++b) allowed.insert(d.getRandSurname(a) + d.getRandName(b));
    }
    for (const BoardCase& c : cases) {
        if (c.bestKey != nullptr) d.setInt(c.bestKey, c.best);
        for (int seed = 0; seed < 60; ++seed) {
            // Rivals are seeded from the clock, so each pass gets a new seed that is the same on
            // every run of the test.
            sf::Clock::freezeAt(1709600000 + seed * 7919);
            // Generation must clear this leftover rank; without it the check for 0 could pass on a
            // rank that was never set.
            d.setCurRank(c.board, 3);
            d.initRankData(c.board);
            EXPECT_EQ(d.getCurRank(c.board), 0) << "board " << static_cast<int>(c.board);
            for (int row = 1; row <= 5; ++row) {
                RankData r = d.getRankData(c.board, row);
                EXPECT_GE(r.m_level, 4);
                EXPECT_LE(r.m_level, 4 + 98);
                EXPECT_GE(r.m_head, 2);
                EXPECT_LE(r.m_head, 19);
                EXPECT_TRUE(allowed.count(r.m_name)) << r.m_name;
                if (row == 1) {
                    EXPECT_GE(r.m_score, c.firstLow) << "board " << static_cast<int>(c.board);
                    EXPECT_LE(r.m_score, c.firstHigh) << "board " << static_cast<int>(c.board);
                } else {
                    // Rows below the first have no fixed limits, only a distance from the row
                    // above. Rows out of order give a negative drop and fail the lower limit.
                    int drop = d.getRankData(c.board, row - 1).m_score - r.m_score;
                    EXPECT_GE(drop, 50) << "board " << static_cast<int>(c.board) << " row " << row;
                    EXPECT_LE(drop, 50 + c.step - 1) << "board " << static_cast<int>(c.board) << " row " << row;
                }
            }
        }
    }
}

// The leaderboard page builds its boards within one second: each must still get rivals of its
// own, also when a forced seed makes every seeding point the same.
TEST_F(GameDataTest, BoardsMadeInTheSameSecondListDifferentRivals) {
    GAMEDATA& d = data();
    for (bool forced : {false, true}) {
        // The forced seed outlives this call and would reach later tests, so the clock pass comes
        // first and the seed is cleared at the end.
        if (forced) sf::Random48::forceSeed(7);
        sf::Clock::freezeAt(1709600000);
        // A set drops equal entries, so its size reaches 4 only when no two boards list the same
        // rivals.
        std::set<std::vector<std::string>> boards;
        for (RankBoard board : {RankBoard::Time, RankBoard::Classic, RankBoard::Level, RankBoard::Pk}) {
            d.initRankData(board);
            std::vector<std::string> rows;
            for (int row = 1; row <= 5; ++row) {
                const RankData r = d.getRankData(board, row);
                // The score stays out of this text: the boards have different score ranges, so it
                // could make them differ even with the same rivals.
                rows.push_back(r.m_name + "/" + std::to_string(r.m_head) + "/" + std::to_string(r.m_level));
            }
            boards.insert(rows);
        }
        EXPECT_EQ(boards.size(), 4u) << (forced ? "forced seed" : "clock seed");
        // The same second and the same board give the same rivals again: still seeded from the clock.
        const RankData first = d.getRankData(RankBoard::Pk, 1);
        d.initRankData(RankBoard::Pk);
        EXPECT_EQ(d.getRankData(RankBoard::Pk, 1).m_name, first.m_name);
        EXPECT_EQ(d.getRankData(RankBoard::Pk, 1).m_score, first.m_score);
    }
    sf::Random48::clearForcedSeed();
}

TEST_F(GameDataTest, GeneratingABoardIsOneFlush) {
    GAMEDATA& d = data();
    // Five rows of four keys each are written below; flushing after each write would raise the
    // count by far more than one.
    long flushes = d.store().flushCount();
    d.initTimeRankData();
    EXPECT_EQ(d.store().flushCount(), flushes + 1);
}

TEST_F(GameDataTest, ShortNameTableStillNamesRivals) {
    // The copied name table must be written before the first data() call, because creating the
    // instance loads the tables.
    std::string root = useCopiedResources();
    // 21 name rows, the fewest the game accepts: the rivals' range is a single row.
    sf::Value::Array rows;
    for (int i = 1; i <= 21; ++i) {
        rows.push_back(sf::Value(sf::Value::Dict{{"num", sf::Value(maskTableInt(i))},
                                                 {"startName", sf::Value("S" + std::to_string(i))},
                                                 {"endName", sf::Value("E" + std::to_string(i))}}));
    }
    ASSERT_TRUE(sf::writePlist(sf::Value(sf::Value::Dict{{"configList", sf::Value(rows)}}),
                               root + "/Config/randName.plist"));
    GAMEDATA& d = data();
    ASSERT_EQ(d.getNameTotal(), 21);
    d.initPkRankData();
    // With 21 rows every rival takes row 20.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(d.getPkRankData(row).m_name, "S20E20");

    // With no tables at all (a damaged name table stops the load) rivals come without names.
    GAMEDATA::destroyInstance();
    // The instance was destroyed just above, so the next data() call loads the tables again and
    // meets this file.
    sftest::writeAll(root + "/Config/randName.plist", "not a plist");
    ::testing::internal::CaptureStderr();
    GAMEDATA& bare = data();
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(bare.getNameTotal(), 0);
    bare.initTimeRankData();
    EXPECT_EQ(bare.getTimeRankData(1).m_name, "");
    // No best is stored here, so the first row may start at the Time floor of 99999; scores do not
    // depend on the name table.
    EXPECT_GE(bare.getTimeRankData(1).m_score, 99999);
}

TEST_F(GameDataTest, RowAccessorsKnowEachBoardsRows) {
    GAMEDATA& d = data();
    // Stored rows default to 1 for rows 1-5 and 0 for row 6.
    RankData five = d.getClassicRankData(5);
    EXPECT_EQ(five.m_level, 1);
    EXPECT_EQ(five.m_head, 1);
    EXPECT_EQ(five.m_score, 1);
    RankData six = d.getClassicRankData(6);
    EXPECT_EQ(six.m_level, 0);
    EXPECT_EQ(six.m_score, 0);

    // The fields go in as level, head, score, name, so the head is 9.
    d.setPkRankData(3, RankData{12, 9, 4000, "QuietLark"});
    EXPECT_EQ(d.getPkRankData(3).m_head, 9);
    EXPECT_EQ(d.store().getInt("rankPkThreeHead", 0), 9);
    EXPECT_EQ(d.store().getString("rankPkThreeName"), "QuietLark");
    d.setClassicRankData(6, RankData{1, 2, 3, "x"});
    EXPECT_EQ(d.store().getInt("rankClassicSexScore", 0), 3);
    d.setTimeRankData(1, RankData{1, 2, 3, "t"});
    EXPECT_EQ(d.store().getInt("rankOneScore", 0), 3);
    d.setLevelRankData(5, RankData{1, 2, 8, "l"});
    EXPECT_EQ(d.store().getInt("rankLevelFiveScore", 0), 8);

    // Taken after the valid writes, so one stray key from the calls below shows up in the last
    // comparison.
    auto before = d.store().entries();
    // Rows a board does not have: empty on read, nothing written.
    for (RankBoard board : {RankBoard::Time, RankBoard::Level}) {
        d.setRankData(board, 6, RankData{5, 5, 5, "no"});
        RankData r = d.getRankData(board, 6);
        EXPECT_EQ(r.m_level + r.m_head + r.m_score, 0);
        EXPECT_EQ(r.m_name, "");
    }
    for (int board : {0, 5, -1}) d.setRankData(static_cast<RankBoard>(board), 1, RankData{5, 5, 5, "no"});
    // This board has a row 6, so 7 is the first row past its end.
    for (int row : {0, 7, -3}) d.setRankData(RankBoard::Pk, row, RankData{5, 5, 5, "no"});
    EXPECT_EQ(d.store().entries(), before);
}

// Inputs: every row of every board. Expected: the four keys of each row, spelled as the save
// file has them, in row order.
TEST_F(GameDataTest, BoardRowsUseTheSaveFilesKeys) {
    // The lists follow the order of the boards array below. Time and Level have 20 keys for five
    // rows, Classic and PK 24 for six, which adds up to the 88 entries checked at the end.
    const std::vector<std::vector<std::string>> expected = {
        {"rankOneLevel", "rankOneHead", "rankOneScore", "rankOneName", "rankTwoLevel", "rankTwoHead", "rankTwoScore", "rankTwoName", "rankThreeLevel", "rankThreeHead", "rankThreeScore", "rankThreeName", "rankFourLevel", "rankFourHead", "rankFourScore", "rankFourName", "rankFiveLevel", "rankFiveHead", "rankFiveScore", "rankFiveName"},
        {"rankClassicOneLevel", "rankClassicOneHead", "rankClassicOneScore", "rankClassicOneName", "rankClassicTwoLevel", "rankClassicTwoHead", "rankClassicTwoScore", "rankClassicTwoName", "rankClassicThreeLevel", "rankClassicThreeHead", "rankClassicThreeScore", "rankClassicThreeName", "rankClassicFourLevel", "rankClassicFourHead", "rankClassicFourScore", "rankClassicFourName", "rankClassicFiveLevel", "rankClassicFiveHead", "rankClassicFiveScore", "rankClassicFiveName", "rankClassicSexLevel", "rankClassicSexHead", "rankClassicSexScore", "rankClassicSexName"},
        {"rankLevelOneLevel", "rankLevelOneHead", "rankLevelOneScore", "rankLevelOneName", "rankLevelTwoLevel", "rankLevelTwoHead", "rankLevelTwoScore", "rankLevelTwoName", "rankLevelThreeLevel", "rankLevelThreeHead", "rankLevelThreeScore", "rankLevelThreeName", "rankLevelFourLevel", "rankLevelFourHead", "rankLevelFourScore", "rankLevelFourName", "rankLevelFiveLevel", "rankLevelFiveHead", "rankLevelFiveScore", "rankLevelFiveName"},
        {"rankPkOneLevel", "rankPkOneHead", "rankPkOneScore", "rankPkOneName", "rankPkTwoLevel", "rankPkTwoHead", "rankPkTwoScore", "rankPkTwoName", "rankPkThreeLevel", "rankPkThreeHead", "rankPkThreeScore", "rankPkThreeName", "rankPkFourLevel", "rankPkFourHead", "rankPkFourScore", "rankPkFourName", "rankPkFiveLevel", "rankPkFiveHead", "rankPkFiveScore", "rankPkFiveName", "rankPkSexLevel", "rankPkSexHead", "rankPkSexScore", "rankPkSexName"},
    };
    const RankBoard boards[] = {RankBoard::Time, RankBoard::Classic, RankBoard::Level, RankBoard::Pk};
    GAMEDATA& d = data();
    for (int b = 0; b < 4; ++b) {
        const auto& keys = expected[static_cast<std::size_t>(b)];
        ASSERT_EQ(keys.size() % 4, 0u);
        for (std::size_t row = 1; row <= keys.size() / 4; ++row) {
            // Gives each row its own values: board index 2, row 3 has base 230 and stores 231,
            // 232, 233 and n230, so a key crossed with another row or board shows.
            int base = static_cast<int>(row) * 10 + b * 100;
            d.setRankData(boards[b], static_cast<int>(row), RankData{base + 1, base + 2, base + 3, "n" + std::to_string(base)});
            // Rows count from 1 but keys from 0, so the keys of row 3 start at index 8.
            EXPECT_EQ(d.store().getInt(keys[(row - 1) * 4], 0), base + 1) << keys[(row - 1) * 4];
            EXPECT_EQ(d.store().getInt(keys[(row - 1) * 4 + 1], 0), base + 2) << keys[(row - 1) * 4 + 1];
            EXPECT_EQ(d.store().getInt(keys[(row - 1) * 4 + 2], 0), base + 3) << keys[(row - 1) * 4 + 2];
            EXPECT_EQ(d.store().getString(keys[(row - 1) * 4 + 3]), "n" + std::to_string(base)) << keys[(row - 1) * 4 + 3];
        }
    }
    EXPECT_EQ(d.store().entries().size(), 88u);
}

// Names the rivals R1, R2 and so on by their starting row, so a test can see where a sort moved
// them. The callers pass the scores highest first.
void fillBoard(GAMEDATA& d, RankBoard board, std::vector<int> scores) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        d.setRankData(board, row, RankData{10 + row, row + 1, scores[i], "R" + std::to_string(row)});
    }
}

std::vector<std::string> names(GAMEDATA& d, RankBoard board, int rows) {
    std::vector<std::string> out;
    for (int r = 1; r <= rows; ++r) out.push_back(d.getRankData(board, r).m_name);
    return out;
}

TEST_F(GameDataTest, SortPlacesAnUnrankedPlayerLast) {
    GAMEDATA& d = data();
    d.setPlayerName("Me");
    fillBoard(d, RankBoard::Time, {900, 800, 700, 600, 500});
    d.setTimeWeekHighest(100);
    d.sortRank(RankBoard::Time);
    // Rank 6 is one past this five-row board: the player has a place but no stored row, and no
    // rival is pushed out.
    EXPECT_EQ(d.getTimeCurRank(), 6);
    EXPECT_EQ(names(d, RankBoard::Time, 5), (std::vector<std::string>{"R1", "R2", "R3", "R4", "R5"}));
    // The classic board keeps a sixth row, which is the player.
    fillBoard(d, RankBoard::Classic, {900, 800, 700, 600, 500});
    d.setClassicWeekHighest(100);
    d.sortRank(RankBoard::Classic);
    EXPECT_EQ(d.getClassicCurRank(), 6);
    EXPECT_EQ(d.getClassicRankData(6).m_name, "Me");
    EXPECT_EQ(d.getClassicRankData(6).m_score, 100);
}

TEST_F(GameDataTest, SortMovesARankedPlayerUp) {
    GAMEDATA& d = data();
    d.setPlayerName("Me");
    d.setHead(7);
    d.setPersonLv(12);
    fillBoard(d, RankBoard::Level, {900, 800, 700, 600, 500});
    // Rank 3 marks row 3 as the player's own, although fillBoard named it R3, so R3 is the row
    // that gives way.
    d.setLevelCurRank(3);
    d.setLevelWeekHighest(1000);
    d.sortRank(RankBoard::Level);
    EXPECT_EQ(d.getLevelCurRank(), 1);
    // The player's old row 3 is replaced, the rows above move down one place.
    EXPECT_EQ(names(d, RankBoard::Level, 5), (std::vector<std::string>{"Me", "R1", "R2", "R4", "R5"}));
    RankData me = d.getLevelRankData(1);
    // The row takes the player's present head and level, not the 4 and 13 that fillBoard stored in
    // row 3.
    EXPECT_EQ(me.m_head, 7);
    EXPECT_EQ(me.m_level, 12);
    EXPECT_EQ(me.m_score, 1000);
}

TEST_F(GameDataTest, SortKeepsARankWhenTheBestStaysBelowTheRowAbove) {
    GAMEDATA& d = data();
    d.setPlayerName("Me");
    fillBoard(d, RankBoard::Time, {900, 800, 700, 600, 500});
    d.setTimeCurRank(5);
    // 550 lies above the 500 in row 5 but below the 600 in row 4, so the rank holds while row 5
    // still becomes the player's.
    d.setTimeWeekHighest(550);
    d.sortRank(RankBoard::Time);
    EXPECT_EQ(d.getTimeCurRank(), 5);
    EXPECT_EQ(names(d, RankBoard::Time, 5), (std::vector<std::string>{"R1", "R2", "R3", "R4", "Me"}));
}

TEST_F(GameDataTest, SortKeepsOrderOnEqualScoresAndUsesPkStars) {
    GAMEDATA& d = data();
    d.setPlayerName("Me");
    fillBoard(d, RankBoard::Pk, {900, 800, 700, 700, 500, 100});
    // An unranked player takes row 6 from R6. The 700 stars then pass the 500 of R5, which moves
    // down to row 6, and stop at the 700 of R4.
    d.setPkCurRanking(0);
    d.setPkHighestStar(700);
    d.sortRank(RankBoard::Pk);
    // Equal scores never swap, so the player stays behind both 700 rows.
    EXPECT_EQ(d.getPkCurRanking(), 5);
    EXPECT_EQ(names(d, RankBoard::Pk, 6), (std::vector<std::string>{"R1", "R2", "R3", "R4", "Me", "R5"}));
}

TEST_F(GameDataTest, RegeneratedBoardNeverLosesARivalToAStaleRank) {
    GAMEDATA& d = data();
    d.setPlayerName("Me");
    // If generation kept this rank, the sort would take row 2 for the player's own and write over
    // a new rival.
    d.setTimeCurRank(2);
    d.initTimeRankData();
    std::vector<std::string> rivals = names(d, RankBoard::Time, 5);
    // With 0 the player cannot pass a rival: the lowest possible fifth row is 99999 - 4 * 5049 =
    // 79803.
    d.setTimeWeekHighest(0);
    d.sortRank(RankBoard::Time);
    // All five fresh rivals are still there; the player is placed after them.
    EXPECT_EQ(names(d, RankBoard::Time, 5), rivals);
    EXPECT_EQ(d.getTimeCurRank(), 6);
}

// Joins the two stored 32-bit halves, low half first, into the week start in seconds.
long long weekStart(GAMEDATA& d) { return GlobalFun::MakeLonglong(d.getWeekTimeLo(), d.getWeekTimeHi()); }

// Inputs: the clock moved by an offset after the week start. Expected: only seven days or more
// reset the boards' flags and the weekly bests, and start a new week.
TEST_F(GameDataTest, WeeklyCheckAcrossMovedClocks) {
    // A week is 7 * 86400 = 604800 seconds, so 604799 is the last offset that keeps it. A clock
    // set back gives a negative age, which counts as less than a week.
    struct Case {
        long long offset;
        bool resets;
    } cases[] = {
        {0, false},
        {6 * 86400 + 23 * 3600, false},
        {604799, false},
        {604800, true},
        {30 * 86400, true},
        {-86400, false},  // clock set back
    };
    const long long start = epochOf(20240301);
    for (const Case& c : cases) {
        GAMEDATA::destroyInstance();
        // Each case needs a save without a week start, so the file is removed after the old
        // instance is gone and before data() loads again.
        std::filesystem::remove(savePath());
        GAMEDATA& d = data();
        sf::Clock::freezeAt(start);
        EXPECT_FALSE(d.decideIsUpdate());  // first sight records the week start
        EXPECT_EQ(d.getSevenRankInit(), 1);
        EXPECT_EQ(weekStart(d), start);
        // These values differ from what a reset leaves, so the checks below can tell both outcomes
        // apart.
        d.setRankInit(1);
        d.setPkRankInit(1);
        d.setClassicWeekHighest(10);
        d.setTimeWeekHighest(20);
        d.setLevelWeekHighest(30);
        d.setTimeCurRank(2);

        sf::Clock::freezeAt(start + c.offset);
        EXPECT_EQ(d.decideIsUpdate(), c.resets) << c.offset;
        EXPECT_EQ(d.getRankInit(), c.resets ? 0 : 1) << c.offset;
        EXPECT_EQ(d.getPkRankInit(), c.resets ? 0 : 1) << c.offset;
        EXPECT_EQ(d.getClassicWeekHighest(), c.resets ? 0 : 10) << c.offset;
        EXPECT_EQ(d.getTimeWeekHighest(), c.resets ? 0 : 20) << c.offset;
        EXPECT_EQ(d.getLevelWeekHighest(), c.resets ? 0 : 30) << c.offset;
        // The new week starts at the moment of the check, not seven days after the old start:
        // after 30 days it is start + 2592000.
        EXPECT_EQ(weekStart(d), c.resets ? start + c.offset : start) << c.offset;
        // Ranks and rows stay until the next generation.
        EXPECT_EQ(d.getTimeCurRank(), 2);
    }
}

TEST_F(GameDataTest, WeekStartBeyond32BitsSurvives) {
    GAMEDATA& d = data();
    // A start after 2038 needs the high half.
    const long long start = 5000000000LL;
    sf::Clock::freezeAt(start);
    d.decideIsUpdate();
    // 5000000000 is 1 * 4294967296 + 705032704, so the high half is 1.
    EXPECT_EQ(d.getWeekTimeHi(), 1);
    EXPECT_EQ(weekStart(relaunch()), start);
    sf::Clock::freezeAt(start + 604800);
    // The start now comes from the save, so both halves must have been stored for this to be
    // exactly seven days.
    EXPECT_TRUE(data().decideIsUpdate());
}

}  // namespace
