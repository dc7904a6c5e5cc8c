/*
 * Checks what the game's sound object asks of the audio engine, with an engine that records its
 * calls. A test sets the persisted switch, calls a play method and compares the recorded list; the
 * switch is obeyed at the moment of the play, 0 meaning on and other values off. Pausing, resuming
 * and stopping music work with the switch off too. The last tests cover a device that opens late,
 * and a switch turned by the host's callbacks.
 */
#include <functional>
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/audio/audio_startup.h"
#include "game/app/audio.h"
#include "game/app/music_callbacks.h"

namespace {

using sftest::UiTest;

class AudioTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Drops whatever the base set-up recorded, so that a test sees its own calls alone.
        audio().clearCalls();
    }
    Audio& sound() { return *Audio::getInstance(); }
};

// One play method with the file it must ask for. The table serves both the switch test and the
// preload test.
struct EffectCase {
    const char* name;
    std::function<void(Audio&)> play;
    const char* file;
};

// Built once, on the first call. Combo has a single row because its file depends on the group
// size, which ComboSoundByGroupSize covers.
const std::vector<EffectCase>& effectCases() {
    static const std::vector<EffectCase> cases = {
        {"readyGo", [](Audio& a) { a.playReadyGo(); }, "Music/readygo.ogg"},
        {"pop", [](Audio& a) { a.playPop(); }, "Music/pop.ogg"},
        {"notCrush", [](Audio& a) { a.playNotCrush(); }, "Music/notCrush.ogg"},
        {"button", [](Audio& a) { a.playButton(); }, "Music/button.ogg"},
        {"siggleModel", [](Audio& a) { a.playSiggleModel(); }, "Music/siggleModel.ogg"},
        {"achieveTarget", [](Audio& a) { a.playAchieveTarget(); }, "Music/achieveTarget.ogg"},
        {"buyProp", [](Audio& a) { a.playBuyProp(); }, "Music/buyProp.ogg"},
        {"change", [](Audio& a) { a.playChange(); }, "Music/change.ogg"},
        {"changeColor", [](Audio& a) { a.playChangeColor(); }, "Music/changeColor.ogg"},
        {"restructure", [](Audio& a) { a.playRestructure(); }, "Music/restructure.ogg"},
        {"streng", [](Audio& a) { a.playStreng(); }, "Music/streng.ogg"},
        {"timeOver", [](Audio& a) { a.playTimeOver(); }, "Music/timeOver.ogg"},
        {"addScore", [](Audio& a) { a.playAddScore(); }, "Music/addScore.ogg"},
        {"combo 5", [](Audio& a) { a.playCombo(5); }, "Music/combo_1.ogg"},
    };
    return cases;
}

// Inputs: the persisted switch. Expected: every effect plays its file once, without looping,
// only while the switch is 0; any other value keeps every play silent.
TEST_F(AudioTest, EffectsFollowTheSoundSwitch) {
    for (const int audioSwitch : {0, 1, 2, -1}) {
        data().setAudioSwitch(audioSwitch);
        for (const EffectCase& c : effectCases()) {
            audio().clearCalls();
            c.play(sound());
            const std::vector<std::string> played = playedEffects();
            if (audioSwitch == 0) {
                ASSERT_EQ(played, std::vector<std::string>{c.file}) << c.name;
                // In a recorded effect the value is the loop flag, 0 for playing once. Music below
                // uses the same field with 1 for looping.
                EXPECT_EQ(audio().calls().back().value, 0.0f) << c.name << " must not loop";
            } else {
                // Looks at the whole list of calls and not just at effects: with the switch off,
                // nothing at all may reach the engine.
                EXPECT_TRUE(audio().calls().empty()) << c.name << " with switch " << audioSwitch;
            }
        }
    }
}

// Inputs: group size n. Expected: the combo sound of that size, or none.
TEST_F(AudioTest, ComboSoundByGroupSize) {
    // The rows sit on both sides of each step: 4 is silent and 5 is the first with a sound, 6 and
    // 7 part combo_1 from combo_2, 9 and 10 part combo_2 from combo_3. 81 still gets combo_3.
    const struct {
        int n;
        const char* file;
    } cases[] = {{-1, nullptr}, {0, nullptr}, {4, nullptr}, {5, "Music/combo_1.ogg"}, {6, "Music/combo_1.ogg"},
                 {7, "Music/combo_2.ogg"}, {9, "Music/combo_2.ogg"}, {10, "Music/combo_3.ogg"},
                 {81, "Music/combo_3.ogg"}};
    for (const auto& c : cases) {
        audio().clearCalls();
        sound().playCombo(c.n);
        const std::vector<std::string> expected = c.file ? std::vector<std::string>{c.file} : std::vector<std::string>{};
        EXPECT_EQ(playedEffects(), expected) << "n = " << c.n;
    }
}

// Inputs: each music operation. Expected: the track loops, then its volume is set.
TEST_F(AudioTest, MusicTracksAndVolumes) {
    // The last two rows share a file and differ in volume alone, 0.9 against 0.7, so the path does
    // not tell which method was called.
    const struct {
        std::function<void(Audio&)> play;
        const char* track;
        float volume;
    } cases[] = {{[](Audio& a) { a.playMainBGM(); }, "Music/1.ogg", 0.9f},
                 {[](Audio& a) { a.playBGM(); }, "Music/2.ogg", 0.9f},
                 {[](Audio& a) { a.playClassicBGM(); }, "Music/2.ogg", 0.7f}};
    for (const auto& c : cases) {
        audio().clearCalls();
        c.play(sound());
        // The lists are compared whole, so an extra call or the volume set before the track starts
        // would fail.
        const std::vector<sf::AudioCall> expected = {{"playMusic", c.track, 1.0f, 0},
                                                     {"setMusicVolume", "", c.volume, 0}};
        EXPECT_EQ(audio().calls(), expected) << c.track;
        EXPECT_EQ(audio().currentMusic(), c.track);
    }
}

TEST_F(AudioTest, SwitchOffStartsNoMusicButControlsStillAct) {
    sound().playBGM();
    // Changing the record does not touch a track that is already playing; it only bars new ones.
    // That is why 2.ogg is still current after the refused play.
    data().setAudioSwitch(1);
    audio().clearCalls();
    sound().playMainBGM();
    EXPECT_TRUE(audio().calls().empty());
    EXPECT_EQ(audio().currentMusic(), "Music/2.ogg");

    // If these controls obeyed the switch, a track started earlier could no longer be stopped once
    // the sound was off.
    sound().pauseBGM();
    EXPECT_TRUE(audio().isMusicPaused());
    sound().resumeBGM();
    EXPECT_TRUE(audio().isMusicPlaying());
    sound().stopBGM();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioTest, StopAddScoreStopsOnlyTheCountSoundStillPlaying) {
    sound().playAddScore();
    // The id of this very play, which the stop must name. It has to differ from 0 to stand for an
    // effect that started.
    const unsigned countId = audio().calls().back().id;
    ASSERT_NE(countId, 0u);
    audio().clearCalls();
    sound().stopAddScore();
    EXPECT_EQ(audio().calls(), (std::vector<sf::AudioCall>{{"stopEffect", "", 0.0f, countId}}));

    // A second stop has nothing left to stop.
    audio().clearCalls();
    // The sound object must forget the id after the first stop, or the same call would be recorded
    // again.
    sound().stopAddScore();
    EXPECT_TRUE(audio().calls().empty());

    // The count sound ended on its own while another effect plays: that one is left alone.
    sound().playAddScore();
    // Ends the effect behind the sound object's back, so the object still remembers an id that no
    // longer plays. It must ask whether that id is playing before it stops anything.
    sf::AudioEngine::getInstance().stopAllEffects();
    sound().playPop();
    const unsigned popId = audio().calls().back().id;
    audio().clearCalls();
    sound().stopAddScore();
    EXPECT_TRUE(audio().calls().empty());
    EXPECT_TRUE(sf::AudioEngine::getInstance().isEffectPlaying(popId));
}

TEST_F(AudioTest, PrepareLoadsEverySoundItCanPlay) {
    sound().prepare();
    std::vector<std::string> effects;
    std::vector<std::string> music;
    for (const sf::AudioCall& call : audio().calls()) {
        if (call.op == "preloadEffect") effects.push_back(call.path);
        if (call.op == "preloadMusic") music.push_back(call.path);
    }
    // The 14 files of the effect table plus combo_2 and combo_3. A new effect needs a row in the
    // table, a preload and a higher count here.
    EXPECT_EQ(effects.size(), 16u);
    EXPECT_EQ(music, (std::vector<std::string>{"Music/1.ogg", "Music/2.ogg"}));
    for (const EffectCase& c : effectCases()) {
        EXPECT_NE(std::find(effects.begin(), effects.end(), c.file), effects.end()) << c.file;
    }
    for (const char* combo : {"Music/combo_2.ogg", "Music/combo_3.ogg"}) {
        EXPECT_NE(std::find(effects.begin(), effects.end(), combo), effects.end()) << combo;
    }
}

// Inputs: the switch while the device is still opening. Expected: the title's music asked for
// then starts once the device is open, and only with the switch on; the sound switched off
// meanwhile (the title's button) keeps it off.
TEST_F(AudioTest, TitleMusicAskedBeforeTheDeviceOpensStartsOnceItIs) {
    const struct {
        const char* name;
        int audioSwitch;
        bool switchedOffMeanwhile;
        bool playing;
    } cases[] = {{"sound on", 0, false, true}, {"sound off", 1, false, false}, {"switched off meanwhile", 0, true, false}};
    for (const auto& c : cases) {
        data().setAudioSwitch(c.audioSwitch);
        // Only watches: the factory gives the recorder away, and the pointer is not used after the
        // engine is taken out at the end of the row.
        sf::AudioRecorder* device = nullptr;
        sf::AudioStartup::deferUntilFirstFrame([&device]() -> std::unique_ptr<sf::AudioEngine> {
            auto made = std::make_unique<sf::AudioRecorder>();
            device = made.get();
            return made;
        }, false);
        sound().prepare();
        // The first frame is out, but the device takes over only at the poll, so the plays below
        // fall in the gap between the two.
        sf::AudioStartup::framePresented();
        // Music asked for in the gap is kept for the device, while an effect is dropped: a click
        // heard late would no longer fit what is on screen.
        sound().playMainBGM();
        sound().playButton();
        if (c.switchedOffMeanwhile) {
            // Both steps come before the poll, so the music that is waiting has to be given up and
            // not started when the device arrives.
            data().setAudioSwitch(1);
            sound().stopBGM();
        }
        // Stops the test if the device has not taken over, since the pointer is filled in only
        // when the factory runs.
        ASSERT_TRUE(sf::AudioStartup::poll()) << c.name;
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->isMusicPlaying(), c.playing) << c.name;
        if (c.playing) {
            EXPECT_EQ(device->currentMusic(), "Music/1.ogg");
            EXPECT_FLOAT_EQ(device->getMusicVolume(), 0.9f);
        }
        EXPECT_TRUE(playedEffects().empty()) << c.name << ": the early button sound is dropped";
        // The sounds were decoded before the device took over.
        EXPECT_EQ(device->calls().front().op, "preloadEffect") << c.name;
        // Takes this row's engine out before the next row defers a new one.
        sf::AudioEngine::install(nullptr);
    }
}

// The host's callbacks reach the sound through the record: the next play obeys them.
TEST_F(AudioTest, HostMusicCallbacksSilenceAndRestoreTheNextPlay) {
    onMusicEnabledF();
    sound().playPop();
    EXPECT_TRUE(playedEffects().empty());
    onMusicEnabledT();
    sound().playPop();
    // Exactly one pop: the silenced play was dropped, not saved up for later.
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/pop.ogg"});
}

}  // namespace
