/*
 * Checks what creating a GameScene does to shared state: the play layer it adds, the task
 * counters, the music, the touch state and scores in GAMEDATA, and the global g_pSceneGame. The
 * mode is read from GAMEDATA, so each test sets m_gameMode before calling create. The first test
 * inspects the scene straight after create; the others hand it to the director and step frames so
 * that the scene change takes effect.
 */
#include "game/play/game_scene.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "game/data/game_data.h"
#include "game/play/game_classic_layer.h"
#include "game/play/game_layer.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;

class GameSceneTest : public PlayTest {};

// Inputs: the game mode. Expected: the play layer added, the task counter that counts the game,
// and the music started (none for a mode outside 1..4).
TEST_F(GameSceneTest, EachModeGetsItsLayerCounterAndMusic) {
    struct Case {
        int mode;
        const char* layer;  // class of the only child, or "" for none
        int task;           // counter increased by one, or 0
        float volume;       // music volume, or 0 for no music
    };
    // Modes 0 and 5 stand for games without a play layer: no child, no counter and no sound.
    const Case cases[] = {
        {1, "GameClassicLayer", 7, 0.9f},
        {2, "GameLayer", 4, 0.9f},
        {0, "", 0, 0.0f},
        {5, "", 0, 0.0f},
    };
    for (const Case& c : cases) {
        GAMEDATA* data = GAMEDATA::getInstance();
        data->m_gameMode = static_cast<GameMode>(c.mode);
        // This and the 55 below are values a new game should replace, so a reset that did not
        // happen shows up.
        data->m_touchState = TouchState::ChangeColour;
        data->m_classicScore = 55;
        // GAMEDATA outlives each pass of the loop, so the counters are compared with their values
        // just before create and not with fixed numbers.
        const int before[] = {data->getEveryTaskPro(1), data->getEveryTaskPro(4), data->getEveryTaskPro(7),
                              data->getEveryTaskPro(10)};
        // Without this, calls from the previous case would spoil the check that a mode without a
        // layer makes no audio call.
        sf::audioRecorder()->clearCalls();
        GameScene* scene = GameScene::create();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(g_pSceneGame, scene);
        if (c.layer[0] == '\0') {
            EXPECT_TRUE(scene->getChildren().empty()) << c.mode;
            EXPECT_TRUE(sf::audioRecorder()->calls().empty()) << c.mode;
        } else {
            ASSERT_EQ(scene->getChildren().size(), 1u) << c.mode;
            sf::Node* layer = scene->getChildren().front();
            EXPECT_EQ(c.mode == 1, dynamic_cast<GameClassicLayer*>(layer) != nullptr) << c.mode;
            EXPECT_EQ(c.mode == 2, dynamic_cast<GameLayer*>(layer) != nullptr) << c.mode;
            EXPECT_EQ(data->m_touchState, TouchState::Pick) << c.mode;
            EXPECT_EQ(sf::audioRecorder()->currentMusic(), "Music/2.ogg") << c.mode;
            EXPECT_FLOAT_EQ(sf::audioRecorder()->getMusicVolume(), c.volume) << c.mode;
        }
        // Only the classic mode starts its score again; the other modes leave the 55 alone.
        EXPECT_EQ(data->m_classicScore, c.mode == 1 ? 0 : 55) << c.mode;
        const int ids[] = {1, 4, 7, 10};
        for (int k = 0; k < 4; ++k) {
            // Mode 2, for example, raises counter 4 by one and leaves 1, 7 and 10 as they were; a
            // task of 0 matches no id, so nothing may change.
            EXPECT_EQ(data->getEveryTaskPro(ids[k]), before[k] + (ids[k] == c.task ? 1 : 0))
                << "mode " << c.mode << " task " << ids[k];
        }
        frames(1);
    }
}

TEST_F(GameSceneTest, PointerClearsWhenTheSceneGoes) {
    GAMEDATA::getInstance()->m_gameMode = GameMode::None;
    director->replaceScene(GameScene::create());
    frames(1);
    ASSERT_NE(g_pSceneGame, nullptr);
    // An empty scene takes over, so the pointer must not keep naming the scene that has gone.
    director->replaceScene(sf::Scene::create());
    frames(2);
    EXPECT_EQ(g_pSceneGame, nullptr);
}

TEST_F(GameSceneTest, ALevelGameClearsAStaleSavedLevel) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->setSaveLevel(7);
    data->setSaveLevelScore(9000);
    // Differs from the saved 9000, so the last check can tell a rewritten score from one left
    // over.
    data->m_levelScore = 1234;
    data->m_gameMode = GameMode::Level;
    director->replaceScene(GameScene::create());
    frames(1);
    EXPECT_EQ(data->getSaveLevel(), 0);
    // A continued game leaves with the score it started the level with.
    EXPECT_EQ(data->getSaveLevelScore(), 1234);
}

}  // namespace
