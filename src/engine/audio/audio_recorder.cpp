/*
 * Lists each call and keeps just enough state to answer queries, letting the presence of a file
 * decide whether a sound counts as started. No playing time is simulated: an effect stays in
 * m_playing until stopEffect or stopAllEffects removes it, even when it does not loop.
 */
#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"

namespace sf {

namespace {
// The recorder checks files like a real engine would, so a missing sound shows up in tests.
bool present(const std::string& path) {
    if (FileUtils::exists(path)) {
        return true;
    }
    MissingAssets::report("sound", path);
    return false;
}

AudioCall call(std::string op, std::string path = {}, float value = 0.0f, unsigned id = 0) {
    return AudioCall{std::move(op), std::move(path), value, id};
}
}  // namespace

void AudioRecorder::preloadMusic(const std::string& path) {
    m_calls.push_back(call("preloadMusic", path));
    present(path);
}

void AudioRecorder::playMusic(const std::string& path, bool loop) {
    m_calls.push_back(call("playMusic", path, loop ? 1.0f : 0.0f));
    // The name is kept even when the file is missing, so currentMusic tells what was asked for and
    // isMusicPlaying whether it started.
    m_music = path;
    m_musicPaused = false;
    m_musicPlaying = present(path);
}

void AudioRecorder::stopMusic() {
    m_calls.push_back(call("stopMusic"));
    m_musicPlaying = false;
    m_musicPaused = false;
}

void AudioRecorder::pauseMusic() {
    m_calls.push_back(call("pauseMusic"));
    // A pause without a started track is listed but changes no state.
    if (m_musicPlaying) {
        m_musicPaused = true;
    }
}

void AudioRecorder::resumeMusic() {
    m_calls.push_back(call("resumeMusic"));
    m_musicPaused = false;
}

void AudioRecorder::setMusicVolume(float volume) {
    // Clamped before it is listed, so a request for 1.5 appears as 1.0 in the call too.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    m_calls.push_back(call("setMusicVolume", "", m_volume));
}

void AudioRecorder::preloadEffect(const std::string& path) {
    m_calls.push_back(call("preloadEffect", path));
    present(path);
}

void AudioRecorder::unloadEffect(const std::string& path) {
    m_calls.push_back(call("unloadEffect", path));
}

unsigned AudioRecorder::playEffect(const std::string& path, bool loop, float, float, float) {
    // A missing file uses up no id: first a missing sound, then a present one return 0 and 1.
    const unsigned id = present(path) ? m_nextId++ : 0;
    m_calls.push_back(call("playEffect", path, loop ? 1.0f : 0.0f, id));
    if (id != 0) {
        m_playing.push_back(id);
    }
    return id;
}

void AudioRecorder::stopEffect(unsigned id) {
    m_calls.push_back(call("stopEffect", "", 0.0f, id));
    std::erase(m_playing, id);
}

bool AudioRecorder::isEffectPlaying(unsigned id) const {
    return std::find(m_playing.begin(), m_playing.end(), id) != m_playing.end();
}

void AudioRecorder::stopAllEffects() {
    m_calls.push_back(call("stopAllEffects"));
    m_playing.clear();
}

}  // namespace sf
