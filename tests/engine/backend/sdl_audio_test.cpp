// The SDL_mixer engine on SDL's dummy audio device, with sounds written by the test as WAV files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/data_temp_dir.h"
#include "engine/backend/sdl_audio.h"
#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"

namespace sf {
namespace {

// Two seconds of a quiet 440 Hz tone, 16-bit mono at 22050 Hz.
std::string toneWav() {
    const std::uint32_t rate = 22050;
    // Two seconds make 44100 samples, or 88200 bytes. The sound must outlast the checks that
    // expect it to be still playing.
    const std::uint32_t samples = rate * 2;
    std::string bytes;
    auto u32 = [&bytes](std::uint32_t v) {
        // WAV numbers are little-endian, so the lowest byte goes first whatever the byte order of
        // the machine.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    bytes += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, plus 88200 bytes of samples.
    u32(36 + samples * 2);
    bytes += "WAVEfmt ";
    // The format body is 16 bytes: PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A square wave that flips every 25 samples, so a period is 50 samples and the pitch 22050
        // / 50 = 441 Hz. The casts keep the sign bits: -2000 is stored as 0xF830.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>((i / 25) % 2 == 0 ? 2000 : -2000)));
    }
    return bytes;
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The driver variable must be set before the engine is made, since SDL reads it when it opens
    // audio. The resource root lets the tests use names such as Music/pop.wav.
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "Music");
        sftest::writeAll((dir.path() / "Music" / "pop.wav").string(), toneWav());
        sftest::writeAll((dir.path() / "Music" / "bgm.wav").string(), toneWav());
        FileUtils::setResourceRoot(dir.path().string());
        MissingAssets::reset();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine = makeSdlAudioEngine();
        ASSERT_TRUE(engine) << "SDL's dummy audio device did not open";
    }
    void TearDown() override {
        // The engine goes first, while the dummy driver and the sound files are still in place;
        // then the process-wide settings are put back for other tests.
        engine.reset();
        ::unsetenv("SDL_AUDIODRIVER");
        FileUtils::setResourceRoot("");
        MissingAssets::reset();
    }

    sftest::TempDir dir{"sdl_audio"};
    std::unique_ptr<AudioEngine> engine;
};

TEST_F(SdlAudioTest, EffectIdsStopOnlyTheirOwnSound) {
    engine->preloadEffect("Music/pop.wav");
    const unsigned first = engine->playEffect("Music/pop.wav");
    // Started while the first is still sounding, so the two need separate channels and ids.
    const unsigned second = engine->playEffect("Music/pop.wav");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine->isEffectPlaying(first));
    engine->stopEffect(first);
    EXPECT_FALSE(engine->isEffectPlaying(first));
    EXPECT_TRUE(engine->isEffectPlaying(second));
    // The freed channel takes the next sound; the stale id must not stop it.
    const unsigned third = engine->playEffect("Music/pop.wav");
    ASSERT_TRUE(engine->isEffectPlaying(third));
    // Stopping by an old id must do nothing, even if its channel is now busy with another sound.
    engine->stopEffect(first);
    EXPECT_TRUE(engine->isEffectPlaying(third));
    EXPECT_FALSE(engine->isEffectPlaying(first));
    engine->stopAllEffects();
    EXPECT_FALSE(engine->isEffectPlaying(second));
    EXPECT_FALSE(engine->isEffectPlaying(third));
}

TEST_F(SdlAudioTest, MusicPausesResumesAndStops) {
    engine->playMusic("Music/bgm.wav", true);
    engine->setMusicVolume(0.7f);
    EXPECT_TRUE(engine->isMusicPlaying());
    // SDL_mixer keeps volume in whole steps from 0 to 128, where 0.7 would be 89.6, so the engine
    // has to give back the value it was set to.
    EXPECT_FLOAT_EQ(engine->getMusicVolume(), 0.7f);
    engine->pauseMusic();
    // Paused music counts as not playing, though it can still be resumed.
    EXPECT_FALSE(engine->isMusicPlaying());
    engine->resumeMusic();
    EXPECT_TRUE(engine->isMusicPlaying());
    engine->stopMusic();
    EXPECT_FALSE(engine->isMusicPlaying());
}

TEST_F(SdlAudioTest, MissingAndBrokenSoundsPlayNothing) {
    // This file exists and starts like a WAV, so it fails on decoding rather than on being found.
    sftest::writeAll((dir.path() / "Music" / "broken.wav").string(), "RIFF....not a wave");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(engine->playEffect("Music/none.wav"), 0u);
    EXPECT_EQ(engine->playEffect("Music/broken.wav"), 0u);
    engine->playMusic("Music/none.ogg", true);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(engine->isMusicPlaying());
    // Three requests fail and two are counted; SetUp resets the count, so earlier tests add
    // nothing.
    EXPECT_EQ(MissingAssets::count(), 2);
    EXPECT_NE(err.find("Music/broken.wav"), std::string::npos);
}

}  // namespace
}  // namespace sf
