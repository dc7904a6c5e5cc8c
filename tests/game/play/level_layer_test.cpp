/*
 * Plays level games on a real scene with simulated taps and frames, then compares the dumped node
 * tree and play state with expected places, texts and scores. A level runs through an intro, a
 * dealt board and pops. It then ends in a pass with a bonus and the next intro, or in a fail
 * countdown that hands over to the menu scene with a settlement layer. Test layouts replace the
 * dealt board, so the intro must be over first. A pop scores 5 times the square of its pieces: 15
 * give 1125 and 2 give 20.
 */
#include "game/play/game_layer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "game/board/star_matrix.h"
#include "game/board/two_tap_board.h"
#include "game/data/game_data.h"
#include "game/play/game_scene.h"
#include "engine/core/state_dump.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;
using nlohmann::json;

class LevelLayerTest : public PlayTest {};

// Fifteen blue pieces in the two bottom rows: one pop of 1125 points clears the board.
const std::vector<std::string> kOneGroup = {
    ".........", ".........", ".........", ".........", ".........", ".........", ".........",
    "000000...", "000000000",
};
// One blue pair in the right column and sixteen pieces that never touch their colour.
const std::vector<std::string> kOnePairThenStuck = {
    ".........", ".........", ".........", ".........", ".........", ".........", ".........",
    "212121210", "121212120",
};

json position(const json& node) { return node["position"]; }

TEST_F(LevelLayerTest, ScreenIsBuiltAtItsPlaces) {
    startGame(2);
    const json root = dump()["scene"];
    const std::vector<Placed> places = {
        {"background", 240, 400, -1}, {"boardFrame", 240, 390, -1}, {"bestBox", 10, 783, 1},
        {"levelBox", 10, 734, 1},     {"scoreBox", 240, 660, 1},    {"scoreLabel", 240, 660, 0},
        {"linkNode", 70, 680, 1},     {"PropLevelLayer", 0, 0, 100}, {"propStrip", 0, 0, 0},
        {"menu_change", 80, 106, 1},  {"menu_move", 190, 106, 0},   {"menu_flash", 300, 106, 0},
        {"menu_step", 410, 106, 0},
    };
    // expectPlaced returns at the first missing node; the macro ends this test too, before the
    // lookups below index into a null node.
    ASSERT_NO_FATAL_FAILURE(expectPlaced(root, places));
    EXPECT_EQ(find(root, "propStrip")["size"], json::array({480, 155}));
    EXPECT_EQ(find(root, "propStrip")["opacity"], 60);
    EXPECT_FALSE(find(root, "linkNode")["visible"].get<bool>());
    EXPECT_EQ(labelText("scoreLabel"), "0");
    const json pause = find(root, "pause");
    const float w = pause["size"][0];
    const float h = pause["size"][1];
    // The menu fits the top right corner of the 480 by 800 screen at whatever size the picture
    // has, so its place is worked out from the dumped size.
    EXPECT_EQ(position(find(root, "pauseMenu")), json::array({480 - w, 800 - h}));
    const json top = find(root, "TopMenu");
    ASSERT_EQ(top["children"].size(), 3u);
    EXPECT_EQ(position(top["children"][1]), json::array({83, 716}));
    EXPECT_EQ(position(top["children"][2]), json::array({248, 716}));
    EXPECT_EQ(top["children"][2]["text"], "1000");
}

TEST_F(LevelLayerTest, IntroShowsLevelAndTargetThenDealsTheBoard) {
    // A later level, started as the hub would start a continued game.
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Level;
    // Counts from zero: 2 gives level 3, whose target is 3000. startGame would begin again at
    // level 1.
    data->setCurLevel(2);
    GameScene* scene = GameScene::create();
    // Described before the scene runs a frame, so both tips are still at x 480, the right edge;
    // half a second later targetTip has reached 240, the middle.
    const json fresh = sf::StateDump::describeTree(*scene);
    EXPECT_EQ(find(fresh, "levelTip")["children"][0]["position"], json::array({480, 600}));
    EXPECT_EQ(find(fresh, "targetTip")["children"][0]["position"], json::array({480, 510}));
    director->replaceScene(scene);
    frames(1);
    EXPECT_EQ(effectCount("Music/readygo.ogg"), 1);
    EXPECT_TRUE(play()["layer"]["intro"].get<bool>());
    EXPECT_FALSE(play()["layer"].contains("board"));
    const json level = node("levelTip");
    ASSERT_FALSE(level.is_null());
    EXPECT_EQ(level["children"][0]["children"][0]["text"], "3");
    EXPECT_EQ(node("targetTip")["children"][0]["children"][0]["text"], "3000");
    seconds(0.5);
    EXPECT_FLOAT_EQ(node("targetTip")["children"][0]["position"][0].get<float>(), 240.0f);
    // The bar sells nothing until the board is there.
    EXPECT_FALSE(play()["layer"]["props"]["boardLive"].get<bool>());
    // With the first frame and the half second this makes about 1.9 seconds, just short of the
    // deal. The search below allows 12 more frames, which pins the deal to about 2 seconds.
    seconds(1.4);
    EXPECT_FALSE(play()["layer"].contains("board"));
    ASSERT_TRUE(runUntil([&] { return play()["layer"].contains("board"); }, 0.2));
    EXPECT_TRUE(node("levelTip").is_null());
    EXPECT_TRUE(play()["layer"]["props"]["boardLive"].get<bool>());
    EXPECT_EQ(play()["layer"]["board"]["left"], 81);
}

TEST_F(LevelLayerTest, FirstTapShowsTheGroupValueSecondPopsWithFloatingPoints) {
    startLevelGameWithBoard();
    layOut(kOneGroup);
    // The first tap only selects: touchState becomes 2 and the group is priced at 5 * 15 * 15 =
    // 1125.
    tapCell(8, 0);
    EXPECT_TRUE(node("linkNode")["visible"].get<bool>());
    EXPECT_EQ(labelText("linkLabel"), "1125");
    EXPECT_EQ(play()["touchState"], 2);
    tapCell(8, 0);
    const json points = node("scoreAni");
    ASSERT_FALSE(points.is_null());
    EXPECT_EQ(points["text"], "1125");
    // The tap's board point (25, 25), lifted by 200 (one frame of its rise has run).
    EXPECT_FLOAT_EQ(points["position"][0].get<float>(), 25.0f);
    // The tolerance covers that one frame of movement. The label climbs 100 in half a second, to
    // 325, and is gone by 0.8 seconds.
    EXPECT_NEAR(points["position"][1].get<float>(), 225.0f, 1.0f);
    EXPECT_EQ(play()["levelScore"], 1125);
    seconds(0.5);
    EXPECT_FLOAT_EQ(node("scoreAni")["position"][1].get<float>(), 325.0f);
    seconds(0.3);
    EXPECT_TRUE(node("scoreAni").is_null());
    // The display has been counting up towards the score.
    EXPECT_EQ(labelText("scoreLabel"), "1125");
}

TEST_F(LevelLayerTest, TapsOnTheStripNeverReachTheBoard) {
    startLevelGameWithBoard();
    layOut(kOneGroup);
    tapCell(8, 0);
    ASSERT_EQ(play()["touchState"], 2);
    // Off the pieces a tap would confirm the group; on the strip it must do nothing.
    tap(240.0f, 100.0f);
    tap(20.0f, 150.0f);
    EXPECT_EQ(play()["touchState"], 2);
    EXPECT_EQ(play()["levelScore"], 0);
    // Above the strip and off the pieces, so it confirms the group, which shows that the selection
    // outlived the two strip taps.
    tap(240.0f, 700.0f);
    EXPECT_EQ(play()["levelScore"], 1125);
}

TEST_F(LevelLayerTest, TargetBadgeComesOncePerLevel) {
    board_fixture::TableValues values;
    // The first pair scores 20 and passes the target of 10, so the second pair is popped with the
    // target already reached and must add neither a badge nor a sound.
    values.checkpoints = {10, 20};
    useTables(values);
    startLevelGameWithBoard();
    // Column 3 holds a 1 whether or not the empty column 2 closes up. The 3s stay behind as a
    // pair, so the level doesn't end during the test.
    layOut({".........", ".........", ".........", ".........", ".........", ".........", ".........",
            "33.......", "00.11...."});
    tapCell(8, 0);
    tapCell(8, 0);
    ASSERT_FALSE(node("goalSprite").is_null());
    EXPECT_EQ(effectCount("Music/achieveTarget.ogg"), 1);
    EXPECT_EQ(effects.count("particle 4"), 1);
    EXPECT_EQ(effects.count("particle 3"), 1);
    tapCell(8, 3);
    tapCell(8, 3);
    EXPECT_EQ(countNodes("goalSprite"), 1);
    EXPECT_EQ(effectCount("Music/achieveTarget.ogg"), 1);
    seconds(2.0);
    const json badge = node("goalSprite");
    EXPECT_EQ(position(badge), json::array({400, 660}));
    EXPECT_FLOAT_EQ(badge["scale"][0].get<float>(), 0.7f);
    EXPECT_FLOAT_EQ(badge["rotation"].get<float>(), 720.0f);
}

TEST_F(LevelLayerTest, APassedLevelCarriesTheScoreIntoTheNextIntro) {
    startLevelGameWithBoard();
    layOut(kOneGroup);
    tapCell(8, 0);
    tapCell(8, 0);
    // 1125 points pass the target of 1000 and the emptied board leaves no move, so the same pop
    // ends the level and earns the 2000 bonus.
    ASSERT_TRUE(play()["layer"]["board"]["playOver"].get<bool>());
    // Play is over: nothing is for sale until the next board.
    EXPECT_FALSE(play()["layer"]["props"]["boardLive"].get<bool>());
    EXPECT_FALSE(node("leftTip").is_null());
    EXPECT_EQ(tipNumber("bonusTip"), "2000");
    // The two waits bracket the bonus: it isn't in the score at 1.9 seconds and is at 2.1, when
    // 1125 + 2000 = 3125.
    seconds(1.9);
    EXPECT_EQ(play()["levelScore"], 1125);
    seconds(0.2);
    EXPECT_EQ(play()["levelScore"], 3125);
    EXPECT_EQ(GAMEDATA::getInstance()->getHistoryScore(), 3125);
    ASSERT_TRUE(runUntil([&] { return play()["curLevelNum"] == 2; }, 1.0));
    EXPECT_EQ(play()["targetScore"], 2000);
    EXPECT_TRUE(play()["layer"]["intro"].get<bool>());
    EXPECT_TRUE(node("goalSprite").is_null());
    EXPECT_EQ(GAMEDATA::getInstance()->getSaveLevelScore(), 3125);
    EXPECT_EQ(node("TopMenu")["children"][1]["text"], "2");
    // A second advance while the intro runs changes nothing.
    levelLayer()->gotoNextLevel();
    EXPECT_EQ(countNodes("levelTip"), 1);
    ASSERT_TRUE(runUntil([&] { return !play()["layer"]["intro"].get<bool>(); }, 2.5));
    EXPECT_EQ(play()["layer"]["board"]["left"], 81);
    EXPECT_EQ(play()["levelScore"], 3125);
    EXPECT_FALSE(node("prop_step")["enabled"].get<bool>());
    EXPECT_TRUE(node("prop_flash")["enabled"].get<bool>());
}

TEST_F(LevelLayerTest, AFailedLevelCountsDownThreeSecondsThenHandsOverOnce) {
    startLevelGameWithBoard();
    layOut(kOnePairThenStuck);
    tapCell(8, 8);
    tapCell(8, 8);
    // With the pair gone, the 1s and 2s alternate like a chessboard and no two alike touch. A
    // score of 20 is below 1000, so the level fails, and 16 pieces left earn no bonus.
    ASSERT_TRUE(play()["layer"]["board"]["playOver"].get<bool>());
    EXPECT_EQ(tipNumber("bonusTip"), "0");
    ASSERT_TRUE(runUntil([&] { return play()["layer"]["board"]["failTip"].get<bool>(); }, 4.0));
    const char* digits[] = {"Game/chuangguanshibai/3.png", "Game/chuangguanshibai/2.png",
                            "Game/chuangguanshibai/1.png"};
    // Each pass looks at the start of a digit's second, with the game still running, then lets
    // that second go by.
    for (const char* digit : digits) {
        EXPECT_FALSE(nodeWithTexture(digit).is_null()) << digit;
        EXPECT_EQ(g_pSceneGame, director->getRunningScene());
        seconds(1.0);
    }
    frames(2);
    EXPECT_EQ(director->getRunningScene()->getName(), "MenuScene");
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(settlementsMade, 1);
    EXPECT_EQ(menuShown, 0);
    sf::Node* settlement = director->getRunningScene()->getChildByTag(9565);
    ASSERT_NE(settlement, nullptr);
    EXPECT_EQ(settlement->getLocalZOrder(), 100);
    EXPECT_EQ(g_pSceneGame, nullptr);
    // As long as the whole countdown again, so a timer that had survived the handover would make a
    // second settlement.
    seconds(3.0);
    EXPECT_EQ(settlementsMade, 1);
}

TEST_F(LevelLayerTest, ThePassButtonMovesOnWithTheScore) {
    startLevelGameWithBoard();
    layOut(kOnePairThenStuck);
    tapCell(8, 8);
    tapCell(8, 8);
    ASSERT_TRUE(runUntil([&] { return play()["layer"]["board"]["failTip"].get<bool>(); }, 4.0));
    const json panel = nodeWithTexture("Game/chuangguanshibai/diban.png");
    const float w = panel["size"][0];
    tap(40.0f + w / 2.0f, 240.0f + 70.0f);
    EXPECT_EQ(play()["curLevelNum"], 2);
    EXPECT_EQ(play()["levelScore"], 20);
    EXPECT_TRUE(play()["layer"]["intro"].get<bool>());
    // Longer than the 3 second countdown: had the button not cancelled it, a settlement would have
    // been made by now.
    seconds(4.0);
    EXPECT_EQ(settlementsMade, 0);
    EXPECT_EQ(g_pSceneGame, director->getRunningScene());
}

}  // namespace
