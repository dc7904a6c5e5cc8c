/*
 * Plays whole classic games through the running scene and checks them from outside: the tests read
 * the scene and the play state as JSON and tap cells or buttons by position. Stored values that
 * matter, such as the best score, go into the GAMEDATA singleton before startGame(1) opens the
 * screen. Tests that need known groups then swap the dealt board for their own with layOut, whose
 * strings run from the top row down, a dot being an empty cell. Later checks depend on how much
 * game time frames, seconds and runUntil have let pass.
 */
#include "game/play/game_classic_layer.h"

#include <gtest/gtest.h>

#include "game/app/board_par.h"
#include "game/app/plan_service.h"
#include "game/board/solver.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/play/game_scene.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;
using nlohmann::json;

class ClassicLayerTest : public PlayTest {};

TEST_F(ClassicLayerTest, ScreenShowsTheBestScoreAndStartsAtZero) {
    GAMEDATA::getInstance()->setClassicHighest(4321);
    startGame(1);
    const json root = dump()["scene"];
    const std::vector<Placed> places = {
        {"background", 240, 400, -1}, {"boardFrame", 240, 390, -1}, {"bestBox", 10, 775, 1},
        {"modePlate", 10, 720, 1},    {"scoreBox", 240, 660, 1},    {"linkNode", 70, 680, 1},
        {"StarMatrixCalssic", 0, 0, 0}, {"PropLayer", 0, 0, 1},     {"propStrip", 0, 0, 0},
    };
    // A fatal failure inside the helper would only return from the helper; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(expectPlaced(root, places));
    EXPECT_EQ(find(root, "bestLabel")["text"], "4321");
    // The best score's box is captioned as the best score, never with the time word.
    const json caption = find(root, "bestBox")["children"][0];
    EXPECT_EQ(caption["text"], getWord("heighestScore"));
    EXPECT_EQ(find(root, "scoreLabel")["text"], "0");
    EXPECT_EQ(find(root, "background")["texture"], "MainUi/menu_bg.jpg");
    // The board is there from the start: the bar sells at once.
    EXPECT_TRUE(play()["layer"]["props"]["boardLive"].get<bool>());
    EXPECT_EQ(play()["layer"]["board"]["left"], 81);
}

TEST_F(ClassicLayerTest, ButtonsFadeInSoonAfterTheScreenOpens) {
    startGame(1);
    seconds(0.25);
    EXPECT_FALSE(node("prop_flash")["visible"].get<bool>());
    seconds(0.1);
    EXPECT_TRUE(node("prop_flash")["visible"].get<bool>());
}

// The board is 15 equal blocks, so one pop empties it: 1125 points (5 x 15 x 15) plus the bonus of
// 2000 make 3125. The stored best of 3000 lies between the two totals, so it is beaten only once
// the bonus is in.
TEST_F(ClassicLayerTest, AGameToItsEndStoresTheHighScoreAndOpensTheSettlement) {
    GAMEDATA::getInstance()->setClassicHighest(3000);
    startGame(1);
    layOut({".........", ".........", ".........", ".........", ".........", ".........", ".........",
            "000000...", "000000000"});
    // The first tap highlights the group, the second pops it.
    tapCell(8, 0);
    tapCell(8, 0);
    EXPECT_EQ(play()["classicScore"], 1125);
    EXPECT_EQ(GAMEDATA::getInstance()->getClassicHighest(), 3000);
    EXPECT_EQ(tipNumber("bonusTip"), "2000");
    seconds(2.1);
    EXPECT_EQ(play()["classicScore"], 3125);
    EXPECT_EQ(GAMEDATA::getInstance()->getClassicHighest(), 3125);
    ASSERT_TRUE(runUntil([&] { return settlementsMade > 0; }, 1.0));
    frames(1);
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(director->getRunningScene()->getName(), "MenuScene");
    EXPECT_NE(director->getRunningScene()->getChildByTag(9565), nullptr);
    // Another second of game time would reveal a settlement opened twice.
    seconds(1.0);
    EXPECT_EQ(settlementsMade, 1);
}

// Only the pair of 0 blocks in the last column can pop. It pays 20 and leaves 16 blocks, a
// checkerboard of 1 and 2 without equal neighbours, so play ends there.
TEST_F(ClassicLayerTest, TenOrMoreLeftPayNothingButStillClearBeforeTheSettlement) {
    startGame(1);
    layOut({".........", ".........", ".........", ".........", ".........", ".........", ".........",
            "212121210", "121212120"});
    tapCell(8, 8);
    tapCell(8, 8);
    EXPECT_EQ(tipNumber("bonusTip"), "0");
    seconds(2.1);
    EXPECT_EQ(play()["classicScore"], 20);
    // With blocks still on the board at this point, the settlement has to wait.
    EXPECT_EQ(settlementsMade, 0);
    EXPECT_GT(play()["layer"]["board"]["left"].get<int>(), 0);
    ASSERT_TRUE(runUntil([&] { return settlementsMade > 0; }, 2.0));
}

// Popping the two 0 blocks pays 20; the undo takes the score back to 0 and costs 2 of the 10
// diamonds. The 777 is a marker that shows whether the undo touched the level score.
TEST_F(ClassicLayerTest, UndoTakesPointsFromTheClassicScoreOnly) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->setDiamond(10);
    data->m_levelScore = 777;
    startGame(1);
    // The prop buttons are hidden at first, so the undo button needs this time to appear before it
    // is tapped.
    seconds(0.5);
    layOut({".........", ".........", ".........", ".........", ".........", ".........", ".........",
            "11.......", "00234...."});
    tapCell(8, 0);
    tapCell(8, 0);
    ASSERT_EQ(play()["classicScore"], 20);
    ASSERT_TRUE(find(node("PropLayer"), "prop_step")["enabled"].get<bool>());
    tap(410.0f, 106.0f);
    seconds(0.6);
    EXPECT_EQ(play()["classicScore"], 0);
    EXPECT_EQ(data->m_levelScore, 777);
    EXPECT_EQ(data->getDiamond(), 8);
}

// The board's par is searched in the background from the deal and is in long before the game
// ends: the board as dealt, with the player's scoring, searched in full.
TEST_F(ClassicLayerTest, TheDealtBoardsParArrivesWhileThePlayerPlays) {
    startGame(1);
    // Copied before any tap, because a pop would change the colours and the par belongs to the
    // board as dealt.
    board::Grid dealt;
    const json colours = play()["layer"]["board"]["colours"];
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) dealt.set(i, j, colours[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
    frames(2);
    EXPECT_EQ(boardpar::pendingBoards(), 0);
    // The pars are compared for equality, so a change to the game's own search width or scoring
    // may need the same change here.
    const int expected = board::solve(dealt, {.width = 50, .budgetSeconds = 0.0}, PlanService::playerScoring()).par;
    EXPECT_EQ(boardpar::gamePar()->par, expected);
    EXPECT_GT(expected, 0);
}

}  // namespace
