/*
 * Queues preloads but folds the music calls into their latest state: playing A, then B, then
 * pausing hands over only B, paused. Once takePreloads has emptied the lists for the opening
 * thread, handOver passes on just the preloads asked for since.
 */
#include "engine/audio/deferred_audio.h"

#include <algorithm>

namespace sf {

void DeferredAudio::preloadMusic(const std::string& path) { m_preloads.music.push_back(path); }

void DeferredAudio::playMusic(const std::string& path, bool loop) {
    m_music = path;
    m_loop = loop;
    m_playing = true;
    m_paused = false;
}

void DeferredAudio::stopMusic() {
    m_playing = false;
    m_paused = false;
}

void DeferredAudio::pauseMusic() {
    if (m_playing) m_paused = true;
}

void DeferredAudio::resumeMusic() { m_paused = false; }

void DeferredAudio::setMusicVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    m_volumeSet = true;
}

void DeferredAudio::preloadEffect(const std::string& path) { m_preloads.effects.push_back(path); }

// Removes every queued entry for the path, duplicates included.
void DeferredAudio::unloadEffect(const std::string& path) { std::erase(m_preloads.effects, path); }

unsigned DeferredAudio::playEffect(const std::string&, bool, float, float, float) { return 0; }

DeferredAudio::Preloads DeferredAudio::takePreloads() {
    Preloads taken = std::move(m_preloads);
    m_preloads = Preloads{};
    return taken;
}

void DeferredAudio::handOver(AudioEngine& engine) const {
    for (const std::string& path : m_preloads.effects) engine.preloadEffect(path);
    for (const std::string& path : m_preloads.music) engine.preloadMusic(path);
    // The same calls the game made, in its order: the track, then its volume.
    if (m_playing) engine.playMusic(m_music, m_loop);
    // Without a volume request the new engine keeps its own volume.
    if (m_volumeSet) engine.setMusicVolume(m_volume);
    // Pausing comes last because it needs a started track to act on.
    if (m_playing && m_paused) engine.pauseMusic();
}

}  // namespace sf
