/*
 * Checks that pausing puts a second scene on top of the game, that continuing takes it off again,
 * and that leaving replaces both with the menu scene. The paused game is described directly
 * through g_pSceneGame, because the running scene is then the pause screen. Counts of scenes,
 * handoffs and button sounds show that two taps in one frame act only once.
 */
#include "game/play/scene_pause.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/core/state_dump.h"
#include "engine/input/input_queue.h"
#include "engine/render/sprite.h"
#include "game/data/game_data.h"
#include "game/play/game_scene.h"
#include "common/game_platform.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "play_world.h"

namespace {

using play_test::PlayTest;
using nlohmann::json;

const sf::Vec2 kContinue(240.0f, 570.0f);
const sf::Vec2 kLeave(240.0f, 470.0f);

class PauseTest : public PlayTest {
protected:
    // Reads the place from the running scene, so it works only while the game is showing, before
    // the pause screen covers it.
    sf::Vec2 pauseButton() const {
        const json at = node("pauseMenu")["position"];
        return sf::Vec2(at[0].get<float>(), at[1].get<float>());
    }
    void pressPause() {
        const sf::Vec2 at = pauseButton();
        tap(at.x, at.y);
    }
    ScenePause* pauseScene() const { return dynamic_cast<ScenePause*>(director->getRunningScene()); }
    // Two taps delivered in the same frame.
    void doubleTap(const sf::Vec2& first, const sf::Vec2& second) {
        // Both taps are in the queue, with their own ids, when the single frame runs, so the
        // second arrives while the first one's scene change may still be pending.
        director->getInputQueue()->pushTap(first, 0);
        director->getInputQueue()->pushTap(second, 1);
        frames(1);
    }
};

TEST_F(PauseTest, PauseFreezesTheGameAndContinueResumesIt) {
    startLevelGameWithBoard();
    layOut({".........", ".........", ".........", ".........", ".........", ".........", ".........",
            "000000...", "000000000"});
    // Clearing the board starts the points label, the tips and the 2 second wait for the bonus, so
    // there is plenty in motion for the pause to stop.
    tapCell(8, 0);
    tapCell(8, 0);
    pressPause();
    ASSERT_NE(pauseScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 2u);
    EXPECT_TRUE(sf::audioRecorder()->isMusicPaused());
    const json still = node("snapshot");
    ASSERT_FALSE(still.is_null());
    EXPECT_EQ(still["size"], json::array({480, 800}));
    const json caption = node("caption");
    EXPECT_EQ(caption["position"], json::array({240, 0}));
    EXPECT_EQ(caption["z"], 10);
    const float legend[] = {60, 175, 285, 400};
    ASSERT_EQ(caption["children"].size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(caption["children"][k]["position"], json::array({legend[k], 60.0f})) << k;
    }
    EXPECT_EQ(node("continueMenu")["position"], json::array({240, 570}));
    EXPECT_EQ(node("leaveMenu")["position"], json::array({240, 470}));
    auto* snapshot = dynamic_cast<sf::Sprite*>(pauseScene()->getChildByName("snapshot"));
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(snapshot->isFlippedY());
    EXPECT_EQ(snapshot->getColor(), sf::Color3B(64, 64, 64));
    const json frozen = sf::StateDump::describeTree(*g_pSceneGame);
    const json state = play();
    // Longer than the wait for the bonus: a game that kept running would show a changed score as
    // well as a changed tree.
    seconds(3.0);
    EXPECT_EQ(sf::StateDump::describeTree(*g_pSceneGame), frozen);
    EXPECT_EQ(play(), state);
    // The board below does not take taps while paused.
    tapCell(8, 8);
    EXPECT_EQ(play(), state);

    tap(kContinue.x, kContinue.y);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), g_pSceneGame);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_FALSE(sf::audioRecorder()->isMusicPaused());
    // One sound for the pause press and the continue press together.
    EXPECT_EQ(effectCount("Music/button.ogg"), 1);
    // Shows that the tree moves again, so the equal dumps above were not equal for want of
    // anything to change.
    seconds(0.2);
    EXPECT_NE(sf::StateDump::describeTree(*g_pSceneGame), frozen);
}

// The still of the game is the renderer's alone; a device reset draws it again from the game
// under the pause screen, so the pause screen looks the same.
TEST_F(PauseTest, ThePauseScreenLooksTheSameAfterTheRendererIsLost) {
    std::unique_ptr<sf::SdlHeadlessPlatform> screen = sftest::makeGamePlatform();
    ASSERT_TRUE(screen->ok());
    // Installed before the game starts, so the game and its still are drawn through this renderer.
    director->setPlatform(screen.get());
    startLevelGameWithBoard();
    pressPause();
    ASSERT_NE(pauseScene(), nullptr);
    auto* snapshot = dynamic_cast<sf::Sprite*>(pauseScene()->getChildByName("snapshot"));
    ASSERT_NE(snapshot, nullptr);
    director->drawScene();
    const std::optional<sf::Image> before = screen->lastFrame();
    ASSERT_TRUE(before);
    EXPECT_FALSE(snapshot->getTexture()->holdsPixels());

    screen->getRenderer()->rendererLost();
    director->drawScene();
    const std::optional<sf::Image> after = screen->lastFrame();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->rgba == before->rgba) << "the pause screen changed after the renderer was lost";
    // The director was given a plain pointer, and screen is destroyed when this function returns,
    // before TearDown runs.
    director->setPlatform(nullptr);
}

TEST_F(PauseTest, TwoPressesInOneFramePauseOnce) {
    startLevelGameWithBoard();
    // A second pause would make three scenes; a second continue would take the game itself off the
    // stack.
    doubleTap(pauseButton(), pauseButton());
    EXPECT_EQ(director->getSceneCount(), 2u);
    doubleTap(kContinue, kContinue);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(director->getRunningScene(), g_pSceneGame);
    EXPECT_EQ(effectCount("Music/button.ogg"), 1);
}

TEST_F(PauseTest, LeavingALevelGameStoresItsLevelAndEndsTheGameAtOnce) {
    startGame(2);
    // Counts from zero, so the save holds level 4.
    GAMEDATA::getInstance()->setCurLevel(3);
    seconds(2.2);
    pressPause();
    ASSERT_NE(pauseScene(), nullptr);
    EXPECT_EQ(pauseScene()->getSaveLevel(), 4);
    // The continue tap follows in the same frame and must not bring the game back once leaving has
    // begun.
    doubleTap(kLeave, kContinue);
    EXPECT_EQ(GAMEDATA::getInstance()->getSaveLevel(), 4);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(director->getRunningScene()->getName(), "MenuScene");
    EXPECT_EQ(menuScenesMade, 1);
    EXPECT_EQ(settlementsMade, 0);
    EXPECT_EQ(g_pSceneGame, nullptr);
    // The paused track is stopped, so the front end's music can start.
    EXPECT_TRUE(sf::audioRecorder()->currentMusic().empty() || !sf::audioRecorder()->isMusicPlaying());
    bool stopped = false;
    for (const sf::AudioCall& call : sf::audioRecorder()->calls()) stopped = stopped || call.op == "stopMusic";
    EXPECT_TRUE(stopped);
}

TEST_F(PauseTest, LeavingAClassicGameKeepsASavedLevelGame) {
    GAMEDATA::getInstance()->setSaveLevel(6);
    startGame(1);
    seconds(0.5);
    pressPause();
    ASSERT_NE(pauseScene(), nullptr);
    // 0 stands for no level to save; leaving must not write it over the stored 6.
    EXPECT_EQ(pauseScene()->getSaveLevel(), 0);
    tap(kLeave.x, kLeave.y);
    frames(1);
    EXPECT_EQ(GAMEDATA::getInstance()->getSaveLevel(), 6);
    EXPECT_EQ(director->getRunningScene()->getName(), "MenuScene");
}

}  // namespace
