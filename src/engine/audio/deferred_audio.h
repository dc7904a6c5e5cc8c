#pragma once
// The engine that stands in while the sound device is being opened (see audio_startup.h): it
// plays nothing and keeps the state a real engine would end up in, so it can hand it over.
// Thread safety: main thread only.

#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace sf {

class DeferredAudio final : public AudioEngine {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return m_volume; }
    bool isMusicPlaying() const override { return m_playing && !m_paused; }

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    // Dropped: returns 0, as for a sound that did not start.
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned) override {}
    bool isEffectPlaying(unsigned) const override { return false; }
    void stopAllEffects() override {}

    // The preloads asked for so far, in order; takes them (later ones are kept anew).
    struct Preloads {
        std::vector<std::string> effects;
        std::vector<std::string> music;
    };
    Preloads takePreloads();
    // Puts the kept preloads and the music's state into the engine that takes over.
    void handOver(AudioEngine& engine) const;

private:
    Preloads m_preloads;
    std::string m_music;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_volumeSet = false;
    float m_volume = 1.0f;
};

}  // namespace sf
