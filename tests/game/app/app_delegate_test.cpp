/*
 * Launches the app on a platform that shows nothing, checks what the launch leaves in the director
 * and in the saved game data, then drives the app one frame at a time through background,
 * foreground and quit events. The director and the game data are shared by the whole process, so
 * both are reset before and after each test. The save goes to a temporary folder, and that folder
 * is the one thing that carries over when a test launches a second time. Events are pushed into
 * the director's input queue and take effect in a later stepFrame.
 */
#include "game/app/app_delegate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/data_temp_dir.h"
#include "common/disk_gate.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/input/input_queue.h"
#include "engine/io/file_utils.h"
#include "engine/io/key_value_store.h"
#include "game/data/game_data.h"

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        sf::Director::getInstance()->reset();
        // No game data may exist while the folder is switched: the instance a launch makes
        // afterwards then uses the save in the temporary folder.
        GAMEDATA::destroyInstance();
        sf::FileUtils::setDataDir(dir.path().string());
    }
    void TearDown() override {
        sf::Director::getInstance()->reset();
        GAMEDATA::destroyInstance();
        sf::FileUtils::setDataDir("");
    }

    // Both members outlive TearDown, so the folder still exists when the game data is destroyed,
    // and the platform when the director is reset.
    sftest::TempDir dir{"app_delegate"};
    sf::NullPlatform platform;
};

TEST_F(AppDelegateTest, LaunchSetsUpTheEngineAndCountsEachLaunch) {
    {
        AppDelegate app;
        ASSERT_TRUE(app.launch(&platform));
        sf::Director* director = sf::Director::getInstance();
        EXPECT_EQ(director->getVisibleSize(), sf::Size(480, 800));
        EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
        EXPECT_NE(director->getRunningScene(), nullptr);
        EXPECT_EQ(director->getPlatform(), &platform);
        // Despite its name this value counts launches: 1 on an empty save, 2 after the next
        // launch.
        EXPECT_EQ(GAMEDATA::getInstance()->getClientStartTime(), 1);
    }
    // Drops everything held in memory, as a restart of the process would. The 2 below can then
    // only come from the save on disk.
    sf::Director::getInstance()->reset();
    GAMEDATA::destroyInstance();
    AppDelegate again;
    ASSERT_TRUE(again.launch(&platform));
    EXPECT_EQ(GAMEDATA::getInstance()->getClientStartTime(), 2);
}

// A platform that keeps the messages it was asked to show (a window shows them in a box).
class MessagePlatform : public sf::NullPlatform {
public:
    void showMessage(const std::string& title, const std::string& text) override { shown.push_back(title + ": " + text); }
    std::vector<std::string> shown;
};

// Without a readable word list the launch fails before writing anything, and the platform is
// asked to show a message naming the file.
TEST_F(AppDelegateTest, DamagedGameDataStopsTheLaunchWithAMessage) {
    sftest::TempDir res("app_delegate_res");
    std::filesystem::create_directories(res.path() / "Config");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(STARFOLD_RES_DIR) + "/Config")) {
        // Copies the other Config files, so the word list is the only one of them the launch
        // cannot find.
        if (entry.path().filename() != "word.plist") {
            std::filesystem::copy_file(entry.path(), res.path() / "Config" / entry.path().filename());
        }
    }
    sf::FileUtils::setResourceRoot(res.path().string());
    MessagePlatform window;
    {
        AppDelegate app;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app.launch(&window));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Config/word.plist"), std::string::npos) << err;
    }
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_NE(window.shown[0].find("Config/word.plist"), std::string::npos) << window.shown[0];
    // Checked in memory as well as on disk: an entry still waiting to be written would not show in
    // the folder.
    EXPECT_TRUE(GAMEDATA::getInstance()->store().entries().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.xml"));
    // The resource root is shared by the process and TearDown does not touch it, so the test takes
    // its own folder out before that is deleted.
    sf::FileUtils::setResourceRoot("");
}

TEST_F(AppDelegateTest, BackgroundStopsTheFrameLoopAndForegroundResumesIt) {
    AppDelegate app;
    ASSERT_TRUE(app.launch(&platform));
    sf::Director* director = sf::Director::getInstance();
    sf::Node* node = sf::Node::create();
    director->getRunningScene()->addChild(node);
    // 60 units in one second at 60 frames a second is 1 unit a frame, so x counts the frames in
    // which the scene really ran.
    node->runAction(sf::MoveBy::create(1.0f, sf::Vec2(60, 0)));
    app.stepFrame();

    director->getInputQueue()->push(sf::InputEvent::of(sf::InputEvent::Type::Background));
    // 120 frames are two seconds, enough to finish the move if it still ran. The frame that
    // handles the event must not advance it either.
    for (int i = 0; i < 120; ++i) app.stepFrame();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);

    director->getInputQueue()->push(sf::InputEvent::of(sf::InputEvent::Type::Foreground));
    // The frame that handles the event already moves the node: 1 + 59 = 60. The time spent in the
    // background is not caught up.
    for (int i = 0; i < 59; ++i) app.stepFrame();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

// Going to the background or quitting may be the last the app hears before it is killed: the
// event is handled only once the save's queued writes are on disk.
TEST_F(AppDelegateTest, BackgroundAndQuitWaitForTheSaveToReachTheDisk) {
    const sf::InputEvent::Type events[] = {sf::InputEvent::Type::Background, sf::InputEvent::Type::FocusLost,
                                           sf::InputEvent::Type::Quit};
    for (sf::InputEvent::Type event : events) {
        sf::Director::getInstance()->reset();
        GAMEDATA::destroyInstance();
        sftest::DiskGate gate;
        AppDelegate app;
        ASSERT_TRUE(app.launch(&platform));
        GAMEDATA* data = GAMEDATA::getInstance();
        // Lets the launch's own writes finish first, so that the write caught at the gate is the
        // one for coin 1.
        data->store().waitIdle();
        gate.hold();
        data->setCoin(1);
        // With the write of 1 stuck at the gate, 777 has to queue behind it and cannot reach the
        // disk before the release.
        gate.waitUntilHeld();
        data->setCoin(777);
        // Only another thread can free the disk while the main thread waits for it.
        std::thread releaser([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            gate.release();
        });
        sf::Director::getInstance()->getInputQueue()->push(sf::InputEvent::of(event));
        app.stepFrame();
        // Read before the join: had stepFrame returned without waiting, the gate would still be
        // closed and the file would lack 777.
        const std::string onDisk = sftest::readAll((dir.path() / "save.xml").string());
        releaser.join();
        EXPECT_NE(onDisk.find("<int key=\"coin\">777</int>"), std::string::npos) << static_cast<int>(event);
        // The queue is emptied before the gate and the app of this round go out of scope.
        data->store().waitIdle();
    }
}

}  // namespace
