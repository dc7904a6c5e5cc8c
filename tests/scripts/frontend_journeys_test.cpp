// A new player's first minutes, played through the real starfold binary from an empty data
// folder: first launch, relaunch, the daily reward across moved clocks, the mode select into a
// level game, the game played to its settlement and back to the title menu. Each run is checked
// through its state dump and the save file it leaves.

#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/journey.h"
#include "game/board/end_test.h"
#include "game/board/flood_fill.h"
#include "game/board/grid.h"
#include "game/board/settle.h"

namespace {

using nlohmann::json;

// Where the title menu, daily pop-up, mode select and level pop-up put their buttons.
constexpr const char* kClaim = "tap 140 60\nwait 0.3\n";
constexpr const char* kClaimDoubled = "tap 340 60\nwait 0.3\n";
constexpr const char* kOpenModes = "tap 240 300\nwait 0.8\n";
constexpr const char* kModesBack = "tap 440 40\nwait 0.3\n";
constexpr const char* kNewLevelGame = "tap 240 400\nwait 0.3\ntap 150 330\nwait 0.5\n";

// The date number of now plus days, in the local time the binary also uses.
int dateNumber(int days) {
    const std::time_t when = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

class FrontendJourney : public ::testing::Test {
protected:
    sftest::Journey journey{"frontend_journey"};
};

TEST_F(FrontendJourney, FirstLaunchNamesThePlayerAndOffersDayOne) {
    const json shown = journey.run("wait 1\n");
    ASSERT_EQ(journey.status(), 0) << journey.output();
    EXPECT_TRUE(sftest::treeHasType(shown["scene"], "MenuLayer"));
    EXPECT_TRUE(sftest::treeHasType(shown["scene"], "DailyLandLayer"));
    EXPECT_EQ(shown["state"]["frontend"]["loaded"], 89);
    EXPECT_EQ(shown["state"]["assets"]["missing"], 0);
    const sftest::SaveFile first = journey.save();
    EXPECT_EQ(first.num("clientStartTime", 0), 1);
    EXPECT_FALSE(first.text("playerName").empty());
    EXPECT_EQ(first.num("isFirstGame", 0), 1);

    const json claimed = journey.run(std::string("wait 1\n") + kClaim + kClaim);
    EXPECT_FALSE(sftest::treeHasType(claimed["scene"], "DailyLandLayer"));
    const sftest::SaveFile after = journey.save();
    EXPECT_EQ(after.num("clientStartTime", 0), 2);
    EXPECT_EQ(after.text("playerName"), first.text("playerName"));
    EXPECT_EQ(after.num("diamond", 100), 105);  // day 1: 5 diamonds, once
    EXPECT_EQ(after.num("dailyRewardNum", 1), 2);
    EXPECT_EQ(after.num("dailyLandTime", 0), dateNumber(0));

    // Relaunch on the same day: no pop-up, nothing more paid.
    const json again = journey.run("wait 1\n");
    EXPECT_FALSE(sftest::treeHasType(again["scene"], "DailyLandLayer"));
    EXPECT_EQ(journey.save().num("clientStartTime", 0), 3);
    EXPECT_EQ(journey.save().num("diamond", 100), 105);
}

TEST_F(FrontendJourney, DoubledClaimCostsTwentyDiamonds) {
    journey.run(std::string("wait 1\n") + kClaimDoubled);
    ASSERT_EQ(journey.status(), 0) << journey.output();
    const sftest::SaveFile s = journey.save();
    EXPECT_EQ(s.num("diamond", 100), 100 - 20 + 10);
    EXPECT_EQ(s.num("dailyRewardNum", 1), 2);
}

TEST_F(FrontendJourney, NextDayTheRewardReturnsAndAMissedDayRestartsTheCycle) {
    // Day 1 claimed; a day later a new title menu (back from the mode select) offers day 2.
    const json nextDay = journey.run(std::string("wait 1\n") + kClaim + "clock +86400\n" + kOpenModes + kModesBack);
    ASSERT_EQ(journey.status(), 0) << journey.output();
    EXPECT_TRUE(sftest::treeHasType(nextDay["scene"], "DailyLandLayer"));
    journey.run(std::string("wait 1\n") + kClaim);
    // The relaunch is back on today's clock, already claimed: no second day-1 or day-2 grant.
    EXPECT_EQ(journey.save().num("dailyRewardNum", 1), 2);

    journey.run(std::string("wait 1\n") + "clock +86400\n" + kOpenModes + kModesBack + "wait 0.6\n" + kClaim);
    sftest::SaveFile s = journey.save();
    EXPECT_EQ(s.num("dailyRewardNum", 1), 3);
    EXPECT_EQ(s.num("dailyLandTime", 0), dateNumber(1));
    const int coinsAfterDay2 = s.num("coin", 100);
    EXPECT_EQ(coinsAfterDay2, 100 + 200);

    // Two days on from that claim: the streak starts over at day 1 (5 diamonds).
    const int diamonds = s.num("diamond", 100);
    journey.run(std::string("wait 1\n") + "clock +259200\n" + kOpenModes + kModesBack + "wait 0.6\n" + kClaim);
    s = journey.save();
    EXPECT_EQ(s.num("dailyRewardNum", 1), 2);
    EXPECT_EQ(s.num("diamond", 100), diamonds + 5);
    EXPECT_EQ(s.num("coin", 100), coinsAfterDay2);
}

// Plays the level game: a run shows the board of the level in progress, and every pop for that
// board is planned at once with the game's own fall and column rules, so each run plays a
// whole level. Level 1 takes the biggest groups until its target is in reach; after that each
// board ends as soon as it can, so the next level fails and the game ends.
class LevelGamePlayer {
public:
    explicit LevelGamePlayer(std::string prefix) : m_script(std::move(prefix)) {}

    // Adds the next moves for the state seen; false once the settlement is up.
    bool step(const json& dump) {
        if (sftest::treeHasType(dump["scene"], "SettlementLayer")) return false;
        const json& play = dump["state"]["play"];
        const json* board = nullptr;
        if (play.is_object() && play.value("gameScene", false) && play.contains("layer") &&
            play["layer"].contains("board") && !play["layer"].value("intro", false)) {
            board = &play["layer"]["board"];
        }
        if (board == nullptr || board->value("playOver", true) || !board->contains("colours") ||
            board->value("highlighted", 0) != 0) {
            m_script += "wait 1\n";
            return true;
        }
        board::Grid grid;
        for (int i = 0; i < board::kSize; ++i) {
            for (int j = 0; j < board::kSize; ++j) {
                grid.set(i, j, (*board)["colours"][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get<int>());
            }
        }
        // Level 1 chases its target (each pop scores 5 n^2 at upgrade level 1) and no further.
        long score = play.value("levelScore", 0);
        const long goal = play.value("curLevel", 0) == 0 ? play.value("targetScore", 0) + 100 : 0;
        while (!board::isEnded(grid)) {
            const board::Cell cell = pick(grid, score < goal);
            const int x = 39 + 50 * cell.col;
            const int y = 590 - 50 * cell.row;
            std::ostringstream move;
            move << "tap " << x << " " << y << "\nwait 0.1\ntap " << x << " " << y << "\nwait 0.8\n";
            m_script += move.str();
            const std::vector<board::Cell> group = board::floodFill(grid, cell);
            score += 5 * static_cast<long>(group.size() * group.size());
            for (const board::Cell popped : group) grid.set(popped, board::kEmpty);
            board::settle(grid);
        }
        m_script += "wait 2\n";
        return true;
    }
    const std::string& script() const { return m_script; }

private:
    // Pieces that still touch one of their colour: what keeps a board going.
    static int liveCells(const board::Grid& grid) {
        int live = 0;
        for (int i = 0; i < board::kSize; ++i) {
            for (int j = 0; j < board::kSize; ++j) {
                const int code = grid.at(i, j);
                if (!board::isColour(code)) continue;
                const bool touches = (i > 0 && grid.at(i - 1, j) == code) || (i < 8 && grid.at(i + 1, j) == code) ||
                                     (j > 0 && grid.at(i, j - 1) == code) || (j < 8 && grid.at(i, j + 1) == code);
                live += touches ? 1 : 0;
            }
        }
        return live;
    }

    // Chasing: a cell of the biggest group. Otherwise the pop after which the fewest pieces
    // can still be popped, so the board ends soon with many pieces left.
    static board::Cell pick(const board::Grid& grid, bool chase) {
        board::Cell best{-1, -1};
        long bestValue = chase ? 0 : 1000000;
        for (int i = 0; i < board::kSize; ++i) {
            for (int j = 0; j < board::kSize; ++j) {
                if (!board::isColour(grid.at(i, j))) continue;
                const std::vector<board::Cell> group = board::floodFill(grid, board::Cell{i, j});
                if (group.size() < 2) continue;
                long value = static_cast<long>(group.size());
                if (!chase) {
                    board::Grid after = grid;
                    for (const board::Cell popped : group) after.set(popped, board::kEmpty);
                    board::settle(after);
                    value = liveCells(after) * 100 + static_cast<long>(group.size());
                }
                if (chase ? value > bestValue : value < bestValue) {
                    bestValue = value;
                    best = board::Cell{i, j};
                }
            }
        }
        return best;
    }

    std::string m_script;
};

TEST_F(FrontendJourney, LevelGameFromTheModeSelectToItsSettlementAndBack) {
    const std::string start = std::string("wait 1\n") + kClaim + kOpenModes + kNewLevelGame;
    const json inGame = journey.run(start);
    ASSERT_EQ(journey.status(), 0) << journey.output();
    EXPECT_EQ(inGame["state"]["play"]["gameMode"], 2);
    EXPECT_TRUE(inGame["state"]["play"]["gameScene"].get<bool>());
    EXPECT_EQ(inGame["state"]["play"]["curLevel"], 0);
    EXPECT_EQ(inGame["state"]["play"]["levelScore"], 0);
    // Level games from the mode select cost no stamina.
    EXPECT_EQ(journey.save().num("physical", 5), 5);
    EXPECT_EQ(journey.save().num("taskLevelModelTimes", 0), 1);

    // Each run replays the journey from an empty folder, one move longer.
    LevelGamePlayer player(start);
    json state = inGame;
    int moves = 0;
    while (player.step(state) && moves < 40) {
        std::filesystem::remove_all(journey.dir().file("data"));
        state = journey.run(player.script());
        ASSERT_EQ(journey.status(), 0) << journey.output();
        ++moves;
    }
    ASSERT_TRUE(sftest::treeHasType(state["scene"], "SettlementLayer")) << "no settlement after " << moves << " runs";
    const int endLevel = state["state"]["play"]["curLevel"];
    const int endLevelNum = state["state"]["play"]["curLevelNum"];
    const int finalScore = state["state"]["play"]["levelScore"];
    const sftest::SaveFile paid = journey.save();
    const int gain = endLevel <= 0 ? 0 : static_cast<int>(std::pow(static_cast<double>(endLevel), 1.1) * 60.0);
    const int diamonds = endLevelNum < 5 ? 0 : (endLevelNum >= 50 ? 6 : endLevelNum / 10 + 1);
    const int level = paid.num("personLevel", 1);
    // Experience starts counting at this first settlement.
    EXPECT_EQ(paid.num("firstExp", 0), 1);
    EXPECT_EQ(paid.num("exp", 0), gain);
    // Level table: 300 to reach level 2, 500 more for level 3; rewards: 100 coins per level.
    EXPECT_EQ(level, gain >= 300 ? 2 : 1);
    const int levelReward = level == 2 ? 200 : 0;
    EXPECT_EQ(paid.num("coin", 100), 100 + gain + levelReward);
    EXPECT_EQ(paid.num("diamond", 100), 105 + diamonds);
    EXPECT_EQ(paid.num("levelWeekHighest", 0), finalScore);
    EXPECT_EQ(paid.num("saveLevel", 0), 0);
    std::printf("settlement after %d runs: level %d, score %d, coins +%d, player level %d\n", moves, endLevelNum,
                finalScore, gain, level);

    // OK (and OK again after a level-up) leads back to the title menu, paying nothing more.
    std::filesystem::remove_all(journey.dir().file("data"));
    const std::string leave = level == 2 ? "wait 2\ntap 240 160\nwait 1.5\ntap 240 200\nwait 0.5\n" : "wait 2\ntap 240 160\nwait 0.5\n";
    const json back = journey.run(player.script() + leave);
    EXPECT_FALSE(sftest::treeHasType(back["scene"], "SettlementLayer"));
    EXPECT_TRUE(sftest::treeHasType(back["scene"], "MenuLayer"));
    EXPECT_EQ(journey.save().num("coin", 100), paid.num("coin", 100));
    EXPECT_EQ(journey.save().num("exp", 0), paid.num("exp", 0));

    // The whole journey as one script, for the demo.
    if (const char* out = std::getenv("FRONTEND_JOURNEY_SCRIPT")) {
        sftest::writeAll(out, player.script() + leave);
    }
}

TEST_F(FrontendJourney, DemoGoesFromBootThroughALevelGameAndItsSettlementBackToTheTitle) {
    std::ifstream in(std::string(STARFOLD_SOURCE_DIR) + "/scripts/demo.script");
    ASSERT_TRUE(in);
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The dump goes where the demo would quit.
    const std::size_t quit = script.rfind("quit");
    ASSERT_NE(quit, std::string::npos);
    script.erase(quit);
    const json end = journey.run(script, journey.dir().file("shots"));
    ASSERT_EQ(journey.status(), 0) << journey.output();
    EXPECT_TRUE(sftest::treeHasType(end["scene"], "MenuLayer"));
    EXPECT_FALSE(sftest::treeHasType(end["scene"], "SettlementLayer"));
    EXPECT_GT(journey.save().num("levelWeekHighest", 0), 0);
    EXPECT_EQ(journey.save().num("firstExp", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(journey.dir().file("shots/frontend-08-settlement.png")));
}

}  // namespace
