// The daily board, board codes and "Retry this board", played through the real starfold binary:
// today's board played to its end, the result kept across a relaunch and a second game counted
// as practice; the code from that result typed in a fresh data folder dealing the identical
// board; retry dealing the same board again; every bad code refused on the entry screen; a clock
// set back giving no second counted game. A first run of each journey only opens the board and
// dumps it; the test then plays that board to its end with taps it works out from the dump.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/journey.h"
#include "engine/io/key_value_store.h"
#include "game/board/grid.h"
#include "game/board/groups.h"
#include "game/data/board_code.h"

namespace {

using nlohmann::json;

// Where the title menu, the code-entry screen, the pause screen and the result screens put their
// buttons.
constexpr const char* kOpenDaily = "tap 148 120\nwait 1\n";
constexpr const char* kOpenCodeEntry = "tap 310 120\nwait 0.5\n";
constexpr const char* kPlayCode = "tap 340 330\nwait 1\n";
constexpr const char* kPasteCode = "tap 140 330\nframes 2\n";
constexpr const char* kCopyResult = "tap 240 226\nframes 2\n";
constexpr const char* kDailyRetry = "tap 145 75\nwait 1\n";
constexpr const char* kDailyOk = "tap 375 75\nwait 0.5\n";
constexpr const char* kSettlementRetry = "tap 240 70\nwait 1\n";
constexpr const char* kPauseAndLeave = "tap 416 736\nwait 0.3\ntap 240 470\nwait 1\n";
constexpr int kDaySeconds = 86400;
// Screenshots of the new screens, for a person to look at.
const std::string kShotsDir = std::string(STARFOLD_BINARY_DIR) + "/shots/board_codes";

// A journey whose data folder already holds the login reward of every day it visits, so no
// pop-up covers the title menu whatever the clock says.
class BoardJourney {
public:
    explicit BoardJourney(const std::string& tag) : m_journey(tag) {
        std::filesystem::create_directories(m_journey.dir().file("data"));
        sf::KeyValueStore store(m_journey.dir().file("data/" + std::string(sf::KeyValueStore::kSaveFileName)));
        store.setInt("dailyLandTime", 99991231);
        store.setInt("firstGame", 1);
        store.flush();
    }

    // A script line that writes a dump the test reads back with read(name).
    std::string dump(const std::string& name) const { return "dump " + m_journey.dir().file(name) + "\n"; }
    json read(const std::string& name) const {
        return json::parse(sftest::readAll(m_journey.dir().file(name)), nullptr, false);
    }

    // Runs the script once the boot scene has made way for the title menu.
    json run(const std::string& script) {
        json dump = m_journey.run("wait 1.2\n" + script, kShotsDir);
        EXPECT_EQ(m_journey.status(), 0) << m_journey.output();
        return dump;
    }
    sftest::SaveFile save() const { return m_journey.save(); }

private:
    sftest::Journey m_journey;
};

bool inGame(const json& dump) { return dump["scene"]["type"] == "GameScene"; }
json board(const json& dump) { return dump["state"]["play"]["layer"]["board"]["colours"]; }
json boardInPlay(const json& dump) { return dump["state"]["boardInPlay"]["current"]; }
json named(const json& dump, const std::string& name) { return sftest::findNode(dump["scene"], "name", name); }
json layerOf(const json& dump, const std::string& type) { return sftest::findNode(dump["scene"], "type", type); }

board::Grid gridOf(const json& colours) {
    board::Grid grid;
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) grid.set(i, j, colours[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get<int>());
    }
    return grid;
}

// Taps that pop the first group left until none is, then waits out the bonus and the clearing.
std::string playToTheEnd(const json& colours) {
    board::Grid grid = gridOf(colours);
    std::string script;
    for (std::vector<board::Group> groups = board::listGroups(grid); !groups.empty();
         groups = board::listGroups(grid)) {
        const board::Cell c = groups.front().first;
        const std::string tap = "tap " + std::to_string(39 + 50 * c.col) + " " + std::to_string(590 - 50 * c.row) + "\n";
        script += tap + tap + "frames 20\n";
        board::popAndSettle(grid, c);
    }
    return script + "wait 8\n";
}

// 4550 -> "4 550", as the screens write scores.
std::string grouped(int value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

std::string clock(int seconds) { return "clock " + std::string(seconds < 0 ? "" : "+") + std::to_string(seconds) + "\n"; }

TEST(BoardCodeJourney, DailyBoardCountsOnceKeepsItsResultAndItsCodeDealsTheSameBoardElsewhere) {
    BoardJourney journey("daily_journey");
    const json first = journey.run(kOpenDaily);
    const json dealt = board(first);
    ASSERT_TRUE(dealt.is_array());
    EXPECT_EQ(boardInPlay(first)["kind"], 2);
    EXPECT_TRUE(boardInPlay(first)["countable"].get<bool>());
    EXPECT_EQ(named(first, "modePlate")["children"][0]["text"], "Daily");
    const std::string solution = playToTheEnd(dealt);

    // The first run quit in the middle of the game, which counts nothing; played to its end, it counts.
    const json played = journey.run(std::string(kOpenDaily) + solution + "shot daily_result.png\n" + kCopyResult +
                                    "shot daily_result_copied.png\n" + journey.dump("result.json") + kDailyOk +
                                    kOpenCodeEntry + kPasteCode);
    const json copied = journey.read("result.json");
    const json result = layerOf(copied, "DailyBoardLayer");
    ASSERT_FALSE(result.is_null());
    EXPECT_TRUE(result["counted"].get<bool>());
    const int score = result["score"];
    const int left = result["left"];
    const std::string code = result["code"];
    EXPECT_GT(score, 0);
    EXPECT_EQ(result["best"], score);
    EXPECT_EQ(result["streak"], 1);
    EXPECT_EQ(named(copied, "parLine")["text"], sftest::parLineOf(copied["state"]["par"], score));
    EXPECT_EQ(named(copied, "dailyStatus")["text"], "Today's result");
    EXPECT_EQ(copied["state"]["clipboard"]["text"], result["shareLine"]);
    EXPECT_EQ(named(copied, "copyResult")["children"].back()["text"], "Copied!");
    // Paste on the code-entry screen takes the code out of the copied share line.
    EXPECT_EQ(layerOf(played, "CodeEntryLayer")["typed"], boardcode::normalise(code));
    const std::string share = result["shareLine"];
    EXPECT_EQ(share.rfind("Starfold ", 0), 0u) << share;
    EXPECT_NE(share.find(" \u00b7 " + std::to_string(left) + " left \u00b7 " + code), std::string::npos) << share;
    // On the screen the code gets a line of its own.
    const std::string shown = named(copied, "shareLine")["text"];
    EXPECT_EQ(shown.substr(shown.find('\n') + 1), code) << shown;
    sftest::SaveFile save = journey.save();
    EXPECT_EQ(save.num("dailyBoardScore", -1), score);
    EXPECT_EQ(save.num("dailyBoardLeft", -1), left);
    EXPECT_EQ(save.num("dailyBoardStreak", -1), 1);
    const int day = save.num("dailyBoardDay", 0);
    EXPECT_EQ(result["date"], day);

    // Relaunched: the title menu shows the day's score, and the same board again is practice.
    const json again = journey.run(std::string(kOpenDaily) + solution + "shot daily_practice.png\n");
    const json practice = layerOf(again, "DailyBoardLayer");
    ASSERT_FALSE(practice.is_null());
    EXPECT_FALSE(practice["counted"].get<bool>());
    EXPECT_EQ(practice["score"], score);
    EXPECT_EQ(practice["shareLine"], share);
    EXPECT_EQ(named(again, "dailyStatus")["text"], "Practice game: today's result stays");
    save = journey.save();
    EXPECT_EQ(save.num("dailyBoardDay", 0), day);
    EXPECT_EQ(save.num("dailyBoardStreak", -1), 1);
    const json menu = journey.run("wait 0.5\nshot title_daily_played.png\n");
    EXPECT_FALSE(named(menu, "dailyToday").is_null());

    // The code from the result, typed in a fresh data folder, deals the identical board.
    BoardJourney friendJourney("daily_journey_friend");
    const json typed = friendJourney.run(std::string(kOpenCodeEntry) + "text \"" + code + "\"\nshot code_entry_typed.png\n" +
                                         "key enter\nwait 1\n");
    EXPECT_EQ(board(typed), dealt);
    EXPECT_EQ(boardInPlay(typed)["code"], code);
    // Today's code typed today is today's daily board for that player too.
    EXPECT_EQ(boardInPlay(typed)["dailyDate"], day);
    EXPECT_TRUE(boardInPlay(typed)["countable"].get<bool>());
}

TEST(BoardCodeJourney, RetryDealsTheSameStartingBoardOnTheDailyAndTheClassicResult) {
    BoardJourney journey("retry_journey");
    const json daily = journey.run(kOpenDaily);
    const json retried = journey.run(std::string(kOpenDaily) + playToTheEnd(board(daily)) + kDailyRetry);
    EXPECT_EQ(board(retried), board(daily));
    EXPECT_TRUE(inGame(retried));

    // A classic code (this run's own seed is 7, so a fresh classic board would differ).
    const std::string code = boardcode::encode({boardcode::BoardKind::Classic, 123456789u});
    const std::string enter = std::string(kOpenCodeEntry) + "text \"" + code + "\"\n" + kPlayCode;
    const json classic = journey.run(enter);
    ASSERT_TRUE(board(classic).is_array());
    EXPECT_EQ(boardInPlay(classic)["kind"], 1);
    const json settled = journey.run(enter + playToTheEnd(board(classic)) + "shot classic_settlement_code.png\n");
    EXPECT_FALSE(layerOf(settled, "SettlementLayer").is_null());
    EXPECT_EQ(named(settled, "codeLine")["text"], "Board  " + code);
    const int score = settled["state"]["play"]["classicScore"];
    const json again = journey.run(enter + playToTheEnd(board(classic)) + kSettlementRetry);
    EXPECT_EQ(board(again), board(classic));
    const std::string bests = journey.save().text("codeBests");
    EXPECT_NE(bests.find(boardcode::normalise(code) + "=" + std::to_string(score)), std::string::npos) << bests;

    // Pausing a game on a code shows the code and the best on it; a level game has no retry.
    const json paused = journey.run(enter + "shot classic_best_tip.png\ntap 416 736\nwait 0.3\nshot pause_code.png\n");
    EXPECT_EQ(named(paused, "codeLine")["text"], "Board  " + code);
    EXPECT_EQ(named(paused, "codeBestLine")["text"], "Best on this board: " + grouped(score));
}

TEST(BoardCodeJourney, EveryBadCodeSaysWhyOnTheEntryScreenAndStartsNothing) {
    const std::string good = boardcode::encode({boardcode::BoardKind::Classic, 42u});
    std::string typo = good;
    typo[2] = typo[2] == 'A' ? 'B' : 'A';
    const std::string newer = boardcode::encode({static_cast<boardcode::BoardKind>(9), 42u});
    // Inputs: what is typed. Expected: the message under the field.
    const struct {
        std::string typed;
        std::string message;
    } cases[] = {
        {"", "type a board code first"},
        {"K7QM-R2X", "too short: a board code has 9 characters"},
        {good + "AB", "too long: a board code has 9 characters"},
        {"K7QM-R2XF0", "board codes use only 2-9 and A-Z without I, L and O"},
        {typo, "this code has a typo: check each character"},
        {newer, "this code needs a newer version"},
    };
    BoardJourney journey("bad_code_journey");
    for (const auto& c : cases) {
        std::string script = kOpenCodeEntry;
        if (!c.typed.empty()) script += "text \"" + c.typed + "\"\n";
        const json dump = journey.run(script + kPlayCode + "shot code_entry_message.png\n");
        const json entry = layerOf(dump, "CodeEntryLayer");
        ASSERT_FALSE(entry.is_null()) << c.typed;
        EXPECT_EQ(entry["message"], c.message) << "typed '" << c.typed << "'";
        EXPECT_EQ(named(dump, "codeMessage")["text"], c.message) << c.typed;
        EXPECT_FALSE(inGame(dump)) << c.typed;
    }
    // A wrong last character erased and typed again: the code now starts its board.
    const std::string wrongLast = good.substr(0, 9) + (good.back() == 'A' ? "B" : "A");
    const std::string fix = std::string(kOpenCodeEntry) + "text \"" + wrongLast + "\"\nkey erase\ntext \"" +
                            good.substr(9) + "\"\n" + kPlayCode;
    const json fixed = journey.run(fix);
    EXPECT_TRUE(inGame(fixed));
    EXPECT_EQ(boardInPlay(fixed)["code"], good);
}

TEST(BoardCodeJourney, AClockSetBackGivesNoSecondCountedGameAndDaysInARowMakeAStreak) {
    BoardJourney journey("daily_clock_journey");
    const json today = journey.run(clock(-kDaySeconds) + kOpenDaily + journey.dump("yesterday.json") + kPauseAndLeave +
                                   clock(kDaySeconds) + kOpenDaily);
    const json yesterday = journey.read("yesterday.json");
    ASSERT_TRUE(board(yesterday).is_array());
    ASSERT_TRUE(board(today).is_array());
    EXPECT_NE(board(yesterday), board(today));
    const int day = boardInPlay(today)["dailyDate"];
    EXPECT_NE(boardInPlay(yesterday)["dailyDate"], day);
    const std::string playYesterday = clock(-kDaySeconds) + kOpenDaily + playToTheEnd(board(yesterday));
    const std::string playToday = clock(kDaySeconds) + kOpenDaily + playToTheEnd(board(today));

    const json last = journey.run(playYesterday + journey.dump("y1.json") + kDailyOk + playToday +
                                  journey.dump("t1.json") + kDailyOk + playYesterday + journey.dump("y2.json") +
                                  kDailyOk + playToday);
    // Inputs: the games in order. Expected: counted or practice, and the streak shown.
    const struct {
        json dump;
        bool counted;
        int streak;
    } games[] = {
        {journey.read("y1.json"), true, 1},
        {journey.read("t1.json"), true, 2},
        {journey.read("y2.json"), false, 2},
        {last, false, 2},
    };
    for (std::size_t k = 0; k < std::size(games); ++k) {
        const json result = layerOf(games[k].dump, "DailyBoardLayer");
        ASSERT_FALSE(result.is_null()) << "game " << k;
        EXPECT_EQ(result["counted"].get<bool>(), games[k].counted) << "game " << k;
        EXPECT_EQ(result["streak"], games[k].streak) << "game " << k;
    }
    const sftest::SaveFile save = journey.save();
    EXPECT_EQ(save.num("dailyBoardDay", 0), day);
    EXPECT_EQ(save.num("dailyBoardStreak", 0), 2);
    EXPECT_EQ(save.num("dailyBoardScore", -1), layerOf(journey.read("t1.json"), "DailyBoardLayer")["score"].get<int>());
}

}  // namespace
