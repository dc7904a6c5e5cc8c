/*
 * Turns each game moment into a fixed file and hands it to the sound engine. Effects go through
 * playEffect and music through playMusic; both read the player's switch at the moment of the call,
 * so a change counts from the next sound on. The only state kept here is the id of the last
 * counting sound, which playAddScore stores and stopAddScore uses up.
 */
#include "game/app/audio.h"

#include "engine/audio/audio_engine.h"
#include "game/data/game_data.h"

namespace {

constexpr const char* kMainMusic = "Music/1.ogg";
constexpr const char* kGameMusic = "Music/2.ogg";

// The preload list for prepare. The play methods repeat these paths as literals, so a renamed file
// must change in both places.
constexpr const char* kEffects[] = {
    "Music/readygo.ogg",       "Music/pop.ogg",         "Music/siggleModel.ogg", "Music/button.ogg",
    "Music/combo_1.ogg",       "Music/combo_2.ogg",     "Music/combo_3.ogg",     "Music/achieveTarget.ogg",
    "Music/buyProp.ogg",       "Music/change.ogg",      "Music/restructure.ogg", "Music/streng.ogg",
    "Music/timeOver.ogg",      "Music/changeColor.ogg", "Music/addScore.ogg",    "Music/notCrush.ogg",
};

sf::AudioEngine& engine() { return sf::AudioEngine::getInstance(); }

}  // namespace

Audio* Audio::getInstance() {
    static Audio* instance = new Audio();
    return instance;
}

bool Audio::soundOn() { return GAMEDATA::getInstance()->getAudioSwitch() == 0; }

// Returns the engine's id for the started sound, or 0 when the switch is off; stopAddScore relies
// on 0 meaning there is nothing to stop.
unsigned Audio::playEffect(const char* path) {
    if (!soundOn()) return 0;
    return engine().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void Audio::playMusic(const char* path, float volume) {
    if (!soundOn()) return;
    engine().playMusic(path, true);
    engine().setMusicVolume(volume);
}

// Does not look at the switch, so a player who turns sound on later finds the files already
// preloaded.
void Audio::prepare() {
    for (const char* path : kEffects) engine().preloadEffect(path);
    engine().preloadMusic(kMainMusic);
    engine().preloadMusic(kGameMusic);
}

void Audio::playMainBGM() { playMusic(kMainMusic, 0.9f); }
void Audio::playBGM() { playMusic(kGameMusic, 0.9f); }
// Same track as playBGM, only quieter: 0.7 against 0.9.
void Audio::playClassicBGM() { playMusic(kGameMusic, 0.7f); }
void Audio::pauseBGM() { engine().pauseMusic(); }
void Audio::resumeBGM() { engine().resumeMusic(); }
void Audio::stopBGM() { engine().stopMusic(); }

void Audio::playReadyGo() { playEffect("Music/readygo.ogg"); }
void Audio::playPop() { playEffect("Music/pop.ogg"); }

// Tests run from the highest step down, so the first match wins: 8 fails the test for 10, passes
// the one for 7 and gives combo_2. In ascending order every combo from 5 up would stop at combo_1.
const char* Audio::comboSoundFor(int n) {
    if (n >= 10) return "Music/combo_3.ogg";
    if (n >= 7) return "Music/combo_2.ogg";
    if (n >= 5) return "Music/combo_1.ogg";
    return nullptr;
}

void Audio::playCombo(int n) {
    if (const char* path = comboSoundFor(n)) playEffect(path);
}

void Audio::playNotCrush() { playEffect("Music/notCrush.ogg"); }
void Audio::playButton() { playEffect("Music/button.ogg"); }
void Audio::playSiggleModel() { playEffect("Music/siggleModel.ogg"); }
void Audio::playAchieveTarget() { playEffect("Music/achieveTarget.ogg"); }
void Audio::playBuyProp() { playEffect("Music/buyProp.ogg"); }
void Audio::playChange() { playEffect("Music/change.ogg"); }
void Audio::playChangeColor() { playEffect("Music/changeColor.ogg"); }
void Audio::playRestructure() { playEffect("Music/restructure.ogg"); }
void Audio::playStreng() { playEffect("Music/streng.ogg"); }
void Audio::playTimeOver() { playEffect("Music/timeOver.ogg"); }

void Audio::playAddScore() {
    if (!soundOn()) return;
    m_addScoreId = playEffect("Music/addScore.ogg");
}

void Audio::stopAddScore() {
    if (!soundOn()) return;
    // Once the count sound has ended its id means nothing; never stop whatever plays now.
    const unsigned id = m_addScoreId;
    // Cleared before the test, so a second call finds 0 and does nothing.
    m_addScoreId = 0;
    if (id != 0 && engine().isEffectPlaying(id)) engine().stopEffect(id);
}

bool Audio::isEffectPlaying(unsigned id) const { return engine().isEffectPlaying(id); }
