// Opening the sound device after the first frame, on its own thread: what the game asks for
// meanwhile, a device that opens, one that fails slowly, and the end of a run while it opens.

#include "engine/audio/audio_startup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "common/data_temp_dir.h"
#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"

namespace sf {
namespace {

using namespace std::chrono_literals;

// A device whose opening waits until the test lets it go; it opens as a recorder, or fails.
class FakeDevice {
public:
    explicit FakeDevice(bool opens) : m_opens(opens) {}

    AudioStartup::Opener opener() {
        return [this]() -> std::unique_ptr<AudioEngine> {
            m_thread = std::this_thread::get_id();
            ++m_opened;
            m_release.wait();
            if (!m_opens) return nullptr;
            auto device = std::make_unique<AudioRecorder>();
            m_device = device.get();
            return device;
        };
    }
    void release() { m_letGo.set_value(); }
    int opened() const { return m_opened; }
    std::thread::id thread() const { return m_thread; }
    AudioRecorder* device() const { return m_device; }

private:
    bool m_opens;
    std::promise<void> m_letGo;
    std::shared_future<void> m_release = m_letGo.get_future().share();
    std::atomic<int> m_opened{0};
    std::thread::id m_thread;
    AudioRecorder* m_device = nullptr;
};

class AudioStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "Music");
        for (const char* name : {"1.ogg", "2.ogg", "pop.ogg", "button.ogg"}) {
            sftest::writeAll((dir.path() / "Music" / name).string(), "OggS");
        }
        FileUtils::setResourceRoot(dir.path().string());
        MissingAssets::reset();
    }
    void TearDown() override {
        AudioStartup::cancel();
        AudioEngine::install(nullptr);
        FileUtils::setResourceRoot("");
        MissingAssets::reset();
    }
    // Polls as the frames would until the opening is installed; false if it never is.
    static bool pollUntilInstalled() {
        for (int i = 0; i < 2000; ++i) {
            if (AudioStartup::poll()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // What a launch asks for before the first frame, and the title's music asked for after it.
    static void launchAsks(AudioEngine& audio) {
        audio.preloadEffect("Music/pop.ogg");
        audio.preloadEffect("Music/button.ogg");
        audio.preloadMusic("Music/1.ogg");
    }

    sftest::TempDir dir{"audio_startup"};
};

TEST_F(AudioStartupTest, TheDeviceOpensAfterTheFirstFrameAndGetsWhatWasAskedMeanwhile) {
    FakeDevice fake(true);
    AudioStartup::deferUntilFirstFrame(fake.opener());
    AudioEngine& standIn = AudioEngine::getInstance();
    launchAsks(standIn);
    // Frames before the first present open nothing.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AudioStartup::poll());
    EXPECT_EQ(fake.opened(), 0);

    AudioStartup::framePresented();
    AudioStartup::framePresented();
    // The title music and a tap's sound come while the device is still opening.
    standIn.playMusic("Music/1.ogg", true);
    standIn.setMusicVolume(0.9f);
    EXPECT_TRUE(standIn.isMusicPlaying());
    EXPECT_EQ(standIn.playEffect("Music/button.ogg"), 0u) << "an effect before the device is dropped";
    EXPECT_FALSE(AudioStartup::poll());
    fake.release();
    ASSERT_TRUE(pollUntilInstalled());

    EXPECT_EQ(fake.opened(), 1);
    EXPECT_NE(fake.thread(), std::this_thread::get_id());
    ASSERT_EQ(&AudioEngine::getInstance(), fake.device());
    const std::vector<AudioCall> expected = {
        {"preloadEffect", "Music/pop.ogg", 0.0f, 0}, {"preloadEffect", "Music/button.ogg", 0.0f, 0},
        {"preloadMusic", "Music/1.ogg", 0.0f, 0},    {"playMusic", "Music/1.ogg", 1.0f, 0},
        {"setMusicVolume", "", 0.9f, 0},
    };
    EXPECT_EQ(fake.device()->calls(), expected);
    EXPECT_TRUE(fake.device()->isMusicPlaying());
    EXPECT_FALSE(AudioStartup::pending());
    // From now on everything reaches the device itself.
    EXPECT_NE(AudioEngine::getInstance().playEffect("Music/pop.ogg"), 0u);
}

// Inputs: what the game did to the music before the device opened. Expected: the device ends
// in the same state (the switch and the pause screen keep their meaning across the wait).
TEST_F(AudioStartupTest, MusicControlsBeforeTheDeviceOpensKeepTheirMeaning) {
    const struct {
        const char* name;
        std::function<void(AudioEngine&)> asks;
        bool playing;
        bool paused;
        std::string track;
    } cases[] = {
        {"nothing asked", [](AudioEngine&) {}, false, false, ""},
        {"started", [](AudioEngine& a) { a.playMusic("Music/1.ogg", true); }, true, false, "Music/1.ogg"},
        {"started then stopped (sound switched off)",
         [](AudioEngine& a) {
             a.playMusic("Music/1.ogg", true);
             a.stopMusic();
         },
         false, false, ""},
        {"paused", [](AudioEngine& a) { a.playMusic("Music/2.ogg", true); a.pauseMusic(); }, false, true,
         "Music/2.ogg"},
        {"paused then resumed",
         [](AudioEngine& a) {
             a.playMusic("Music/2.ogg", true);
             a.pauseMusic();
             a.resumeMusic();
         },
         true, false, "Music/2.ogg"},
        {"one track replaced by another",
         [](AudioEngine& a) {
             a.playMusic("Music/1.ogg", true);
             a.playMusic("Music/2.ogg", true);
         },
         true, false, "Music/2.ogg"},
    };
    for (const auto& c : cases) {
        FakeDevice fake(true);
        AudioStartup::deferUntilFirstFrame(fake.opener());
        c.asks(AudioEngine::getInstance());
        AudioStartup::framePresented();
        fake.release();
        ASSERT_TRUE(pollUntilInstalled()) << c.name;
        AudioRecorder* device = fake.device();
        ASSERT_EQ(&AudioEngine::getInstance(), device) << c.name;
        EXPECT_EQ(device->isMusicPlaying(), c.playing) << c.name;
        EXPECT_EQ(device->isMusicPaused(), c.paused) << c.name;
        EXPECT_EQ(device->currentMusic(), c.track) << c.name;
    }
}

TEST_F(AudioStartupTest, ASlowFailingDeviceHoldsNoFrameAndLeavesARecorder) {
    FakeDevice fake(false);
    AudioStartup::deferUntilFirstFrame(fake.opener());
    launchAsks(AudioEngine::getInstance());
    // The present returns while the device is still failing to open.
    AudioStartup::framePresented();
    AudioEngine::getInstance().playMusic("Music/1.ogg", true);
    for (int frame = 0; frame < 20; ++frame) EXPECT_FALSE(AudioStartup::poll());
    EXPECT_TRUE(AudioStartup::pending());

    ::testing::internal::CaptureStderr();
    fake.release();
    ASSERT_TRUE(pollUntilInstalled());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
    AudioRecorder* recorder = audioRecorder();
    ASSERT_NE(recorder, nullptr);
    // The recorder stands where the device would: it knows the title music is on.
    EXPECT_EQ(recorder->currentMusic(), "Music/1.ogg");
    EXPECT_TRUE(recorder->isMusicPlaying());
}

TEST_F(AudioStartupTest, EndingTheRunWhileTheDeviceOpensWaitsAndDropsIt) {
    FakeDevice fake(true);
    AudioStartup::deferUntilFirstFrame(fake.opener());
    AudioStartup::framePresented();
    std::thread letGo([&fake] {
        std::this_thread::sleep_for(20ms);
        fake.release();
    });
    AudioStartup::cancel();
    letGo.join();
    EXPECT_EQ(fake.opened(), 1);
    EXPECT_FALSE(AudioStartup::pending());
    EXPECT_FALSE(AudioStartup::poll());
    // The stand-in stays; the opened device never became the engine.
    EXPECT_NE(&AudioEngine::getInstance(), fake.device());
    EXPECT_EQ(AudioEngine::getInstance().playEffect("Music/pop.ogg"), 0u);
}

TEST_F(AudioStartupTest, WithoutThreadsTheDeviceOpensInThePresentItself) {
    FakeDevice fake(true);
    fake.release();
    AudioStartup::deferUntilFirstFrame(fake.opener(), false);
    EXPECT_FALSE(AudioStartup::poll());
    AudioStartup::framePresented();
    EXPECT_EQ(fake.thread(), std::this_thread::get_id());
    EXPECT_TRUE(AudioStartup::poll());
    EXPECT_EQ(&AudioEngine::getInstance(), fake.device());
}

}  // namespace
}  // namespace sf
