// The hint of the classic and daily screens: its price, the group it pulses, the wait for moving
// pieces, the end of a hint when the board changes, the price given back when no hint can show,
// the shortage, the free hint of a daily practice game, and no hint on the level screen.

#include "game/play/hint_button.h"

#include <gtest/gtest.h>

#include "game/board/two_tap_board.h"
#include "game/data/board_in_play.h"
#include "game/data/daily_record.h"
#include "game/data/game_data.h"
#include "game/play/game_scene.h"
#include "game/play/play_handoff.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;
using nlohmann::json;

const sf::Vec2 kHint(402.0f, 664.0f);
const sf::Vec2 kFlash(300.0f, 106.0f);
constexpr int kCoinPropTask = 33;

// Two red columns with a blue pair between: popping the blues first joins the reds (20 + 80 and
// the board cleared), the solver's choice; a red pair first would leave the other red pair apart.
const std::vector<std::string> kBluesFirst = {
    ".........", ".........", ".........", ".........", ".........", ".........", ".........",
    "3..3.....", "3003.....",
};

class HintTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        GAMEDATA::getInstance()->setCoin(1000);
    }
    void TearDown() override {
        boardplay::reset();
        PlayTest::TearDown();
    }
    json hint() const { return play()["layer"]["hint"]; }
    std::string state() const { return hint()["state"]; }
    void press() { tap(kHint.x, kHint.y); }
    int task() const { return GAMEDATA::getInstance()->getEveryTaskPro(kCoinPropTask); }
};

TEST_F(HintTest, AHintPaysItsPriceAndPulsesTheGroupTheSolverPopsNext) {
    startGame(1);
    layOut(kBluesFirst);
    EXPECT_TRUE(hint()["enabled"].get<bool>());
    press();
    frames(1);
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 900);
    EXPECT_EQ(task(), 1);
    EXPECT_EQ(node("coinPanel").is_null(), false);
    EXPECT_EQ(find(node("coinPanel"), "count")["text"], "900");
    ASSERT_EQ(state(), "showing");
    EXPECT_EQ(hint()["cells"], json::parse("[[8, 1], [8, 2]]"));
    EXPECT_EQ(countNodes("hintMarker"), 2);
    // One press, one hint: the button is off while it shows.
    EXPECT_FALSE(hint()["enabled"].get<bool>());
    press();
    frames(1);
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 900);

    // The hinted group pops like any other, and the hint ends with it.
    tapCell(8, 1);
    tapCell(8, 1);
    EXPECT_EQ(play()["classicScore"], 20);
    frames(1);
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(countNodes("hintMarker"), 0);
}

// Inputs: a hint asked while pieces fall after a pop, and while a re-roll effect runs.
// Expected: nothing shown until everything rests; then the group of the board as it is then.
TEST_F(HintTest, AHintAskedWhileThePiecesMoveWaitsForThemToRest) {
    GAMEDATA::getInstance()->setDiamond(10);
    for (const bool reroll : {false, true}) {
        SCOPED_TRACE(reroll ? "re-roll" : "falling pieces");
        startGame(1);
        seconds(0.5);
        layOut({".........", ".........", ".........", ".........", ".........", "1........", "2........",
                "11.......", "004......"});
        if (reroll) {
            tap(kFlash.x, kFlash.y);
        } else {
            tapCell(8, 0);
            tapCell(8, 0);
        }
        press();
        frames(1);
        EXPECT_EQ(state(), "waiting");
        EXPECT_EQ(countNodes("hintMarker"), 0);
        ASSERT_TRUE(runUntil([&] { return state() != "waiting"; }, 2.0));
        if (!reroll) {
            // The green pair that was in row 7 when the hint was asked has landed in row 8.
            EXPECT_EQ(state(), "showing");
            EXPECT_EQ(hint()["cells"], json::parse("[[8, 0], [8, 1]]"));
        }
        EXPECT_TRUE(board() != nullptr);
        const json cells = hint()["cells"];
        for (const json& cell : cells) {
            const int colour = play()["layer"]["board"]["colours"][cell[0].get<std::size_t>()][cell[1].get<std::size_t>()];
            EXPECT_GE(colour, 0);
        }
    }
}

TEST_F(HintTest, AnyChangeOfTheBoardEndsTheHint) {
    GAMEDATA::getInstance()->setDiamond(10);
    startGame(1);
    seconds(0.5);
    press();
    frames(1);
    ASSERT_EQ(state(), "showing");
    tap(kFlash.x, kFlash.y);  // re-roll: every colour of the full board drawn again
    ASSERT_TRUE(runUntil([&] { return state() == "idle"; }, 2.0));
    EXPECT_EQ(countNodes("hintMarker"), 0);
    EXPECT_TRUE(hint()["enabled"].get<bool>());
}

// Inputs: the hint pressed while pieces fall, then the last pair popped before they land (play
// is over), or the game left. Expected: nothing shown, the price back with its task count; once
// play is over the button takes nothing.
TEST_F(HintTest, AHintThatCannotShowIsGivenBack) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "game left" : "play over");
        startGame(1);
        GAMEDATA::getInstance()->setCoin(1000);
        layOut({".........", ".........", ".........", ".........", ".........", ".........", "2........",
                "4........", "00.....33"});
        tapCell(8, 0);
        tapCell(8, 0);
        press();
        frames(1);
        ASSERT_EQ(GAMEDATA::getInstance()->getCoin(), 900);
        ASSERT_EQ(state(), "waiting");
        if (leave) {
            PlayHandoff::leaveGame(false, false);
            frames(2);
        } else {
            // The reds, closed up to columns 1 and 2, are the last pair.
            tapCell(8, 1);
            tapCell(8, 1);
            ASSERT_TRUE(board()->isPlayOver());
            seconds(0.5);
            EXPECT_EQ(state(), "idle");
            EXPECT_FALSE(hint()["enabled"].get<bool>());
            press();
            frames(1);
        }
        EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 1000);
        EXPECT_EQ(task(), 0);
    }
}

// The button is no part of the board: pressing it with a group highlighted never confirms that
// group's pop.
TEST_F(HintTest, PressingTheHintLeavesAHighlightedGroupAlone) {
    startGame(1);
    seconds(1.5);
    layOut(kBluesFirst);
    tapCell(8, 0);
    ASSERT_EQ(play()["touchState"], 2);
    press();
    ASSERT_TRUE(runUntil([&] { return state() == "showing"; }, 1.0));
    EXPECT_EQ(play()["touchState"], 2);
    EXPECT_EQ(play()["classicScore"], 0);
}

TEST_F(HintTest, AShortageShowsTheCoinStoreAndSpendsNothing) {
    GAMEDATA::getInstance()->setCoin(99);
    startGame(1);
    layOut(kBluesFirst);
    press();
    frames(1);
    EXPECT_EQ(GAMEDATA::getInstance()->getCoin(), 99);
    EXPECT_EQ(task(), 0);
    EXPECT_EQ(state(), "idle");
    EXPECT_FALSE(node("StoreCoin").is_null());
    EXPECT_FALSE(node("TextFloat").is_null());
}

// Inputs: a classic board, today's daily board not yet counted, and today's board played again
// after the day's result. Expected: only the practice game's hint is free.
TEST_F(HintTest, OnlyADailyPracticeGameGetsItsHintsFree) {
    const struct {
        const char* name;
        bool daily;
        bool counted;
        bool free;
    } cases[] = {
        {"classic", false, false, false},
        {"daily, first game of the day", true, false, false},
        {"daily practice", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GAMEDATA* data = GAMEDATA::getInstance();
        data->setCoin(1000);
        const int today = daily::today();
        data->setIntToXML("dailyBoardDay", c.counted ? today : 0);
        if (c.daily) {
            BoardInPlay board;
            board.kind = boardcode::BoardKind::Daily;
            board.seed = daily::seedOf(today);
            board.dailyDate = today;
            board.countable = true;
            boardplay::request(board);
        }
        startGame(1);
        layOut(kBluesFirst);
        EXPECT_EQ(hint()["free"].get<bool>(), c.free);
        EXPECT_EQ(find(node("HintButton"), "hintPrice")["text"], c.free ? "Free" : "100");
        press();
        frames(1);
        EXPECT_EQ(state(), "showing");
        EXPECT_EQ(data->getCoin(), c.free ? 1000 : 900);
    }
}

TEST_F(HintTest, TheLevelScreenHasNoHint) {
    startLevelGameWithBoard();
    EXPECT_TRUE(node("HintButton").is_null());
    EXPECT_TRUE(node("hint").is_null());
    EXPECT_FALSE(play()["layer"].contains("hint"));
}

}  // namespace
