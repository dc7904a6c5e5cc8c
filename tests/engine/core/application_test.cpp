// The application's lifecycle steps as the platforms deliver them: focus loss and return on the
// desktop, and the one terminate step before the run ends.

#include "engine/core/application.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/input/input_queue.h"

namespace sf {
namespace {

// Counts the lifecycle calls and stops or starts the director's animation in them, so a test can
// check both that a step was delivered and that it took effect.
class Probe : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foregrounds;
        Director::getInstance()->startAnimation();
    }
    void applicationWillTerminate() override { ++terminations; }

    int backgrounds = 0;
    int foregrounds = 0;
    int terminations = 0;
};

class ApplicationTest : public ::testing::Test {
protected:
    // The director and the audio engine are shared by the whole process, so state left by an
    // earlier test is dropped before launch, which starts a scene on that director. A failed
    // assertion here keeps the test body from running with a null recorder or an app that didn't
    // launch.
    void SetUp() override {
        Director::getInstance()->reset();
        AudioEngine::install(nullptr);
        recorder = audioRecorder();
        ASSERT_NE(recorder, nullptr);
        ASSERT_TRUE(app.launch(&platform));
    }
    void TearDown() override {
        Director::getInstance()->reset();
        AudioEngine::install(nullptr);
    }
    // Pushing only queues the event; the application acts on it in the frame stepped next. Two
    // sends therefore arrive in two separate frames.
    void send(InputEvent::Type type) {
        Director::getInstance()->getInputQueue()->push(InputEvent::of(type));
        app.stepFrame();
    }

    // Declared before the app, so it is destroyed after it; the app is launched with a pointer to
    // it.
    NullPlatform platform;
    Probe app;
    AudioRecorder* recorder = nullptr;
};

TEST_F(ApplicationTest, FocusLossIsABackgroundThatHoldsTheMusicUntilFocusReturns) {
    recorder->playMusic("Music/1.ogg", true);
    send(InputEvent::Type::FocusLost);
    // A repeat while away changes nothing.
    send(InputEvent::Type::FocusLost);
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(recorder->isMusicPaused());

    // Animation is stopped at this point, yet the frame must still read the input queue, or the
    // return could never be noticed.
    send(InputEvent::Type::FocusGained);
    send(InputEvent::Type::FocusGained);
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(recorder->isMusicPlaying());
}

TEST_F(ApplicationTest, MusicPausedBeforeFocusLossStaysPaused) {
    // The game's own pause screen paused it; coming back must not start it behind that screen.
    recorder->playMusic("Music/2.ogg", true);
    recorder->pauseMusic();
    send(InputEvent::Type::FocusLost);
    send(InputEvent::Type::FocusGained);
    EXPECT_TRUE(recorder->isMusicPaused());
}

// Unlike a focus loss, this event stops the animation but doesn't pause the music.
TEST_F(ApplicationTest, ThePhoneBackgroundLeavesTheMusicAlone) {
    recorder->playMusic("Music/1.ogg", true);
    send(InputEvent::Type::Background);
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(recorder->isMusicPlaying());
    send(InputEvent::Type::Foreground);
    EXPECT_TRUE(Director::getInstance()->isAnimating());
}

TEST_F(ApplicationTest, QuitRunsTheTerminateStepOnceAndEndsTheRun) {
    // Both events are queued before a single frame, instead of using send, so the second is
    // already waiting when the first ends the run.
    Director::getInstance()->getInputQueue()->push(InputEvent::of(InputEvent::Type::Quit));
    Director::getInstance()->getInputQueue()->push(InputEvent::of(InputEvent::Type::Quit));
    app.stepFrame();
    EXPECT_EQ(app.terminations, 1);
    EXPECT_TRUE(Director::getInstance()->isEnding());
}

}  // namespace
}  // namespace sf
