// The recorder that stands in for a sound device: calls, state and missing files.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/data_temp_dir.h"
#include "engine/audio/audio_engine.h"
#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"

namespace sf {
namespace {

// Gives each test two sound files that exist and a recorder with no calls in it. The temporary
// folder is a member, so it outlives TearDown, which has by then pointed the resource root
// elsewhere.
class AudioRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "Music");
        for (const char* name : {"1.ogg", "pop.ogg"}) {
            // Four bytes are enough here: these tests need the files to be found, not to hold
            // playable sound.
            sftest::writeAll((dir.path() / "Music" / name).string(), "OggS");
        }
        FileUtils::setResourceRoot(dir.path().string());
        MissingAssets::reset();
        // Installing null puts a new recorder in place, so the exact call lists and counts below
        // start from nothing.
        AudioEngine::install(nullptr);
        // A borrowed pointer: the engine keeps the recorder, and another install would replace it.
        recorder = audioRecorder();
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override {
        FileUtils::setResourceRoot("");
        MissingAssets::reset();
    }

    sftest::TempDir dir{"audio"};
    AudioRecorder* recorder = nullptr;
};

TEST_F(AudioRecorderTest, MusicStateFollowsTheCalls) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.playMusic("Music/1.ogg", true);
    audio.setMusicVolume(0.9f);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(recorder->isMusicPaused());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Stopping the music leaves its volume as it was set.
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.9f);
    // Five controls give five entries in call order; the state and volume queries made in between
    // leave none.
    const std::vector<AudioCall> expected = {
        {"playMusic", "Music/1.ogg", 1.0f, 0}, {"setMusicVolume", "", 0.9f, 0}, {"pauseMusic", "", 0.0f, 0},
        {"resumeMusic", "", 0.0f, 0},          {"stopMusic", "", 0.0f, 0},
    };
    EXPECT_EQ(recorder->calls(), expected);
}

// The same file played twice gets two ids, so stopping the first leaves the second running. An id
// of 0 is kept for an effect that did not start.
TEST_F(AudioRecorderTest, EffectsGetDistinctIdsAndStopByIdOnly) {
    AudioEngine& audio = AudioEngine::getInstance();
    const unsigned first = audio.playEffect("Music/pop.ogg");
    const unsigned second = audio.playEffect("Music/pop.ogg");
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

TEST_F(AudioRecorderTest, MissingSoundsCountLikeMissingTextures) {
    AudioEngine& audio = AudioEngine::getInstance();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(audio.playEffect("Music/none.ogg"), 0u);
    audio.preloadEffect("Music/none.ogg");
    audio.playMusic("Music/gone.ogg", true);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Three requests name only two different files, so none.ogg counts once although it was both
    // played and preloaded.
    EXPECT_EQ(MissingAssets::count(), 2);
    EXPECT_NE(err.find("Music/none.ogg"), std::string::npos);
    // Still recorded, so tests see what the game asked for.
    EXPECT_EQ(recorder->calls().size(), 3u);
}

// Volumes are held to the range 0 to 1: -1 becomes 0, 3 becomes 1, and 0.7 passes through
// unchanged.
TEST_F(AudioRecorderTest, VolumeIsClamped) {
    AudioEngine& audio = AudioEngine::getInstance();
    for (const auto& [in, out] : std::vector<std::pair<float, float>>{{-1.0f, 0.0f}, {0.7f, 0.7f}, {3.0f, 1.0f}}) {
        audio.setMusicVolume(in);
        EXPECT_FLOAT_EQ(audio.getMusicVolume(), out) << "input " << in;
    }
}

}  // namespace
}  // namespace sf
