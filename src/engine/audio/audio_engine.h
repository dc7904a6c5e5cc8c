#pragma once
// The game's sound interface: one looping music track and fire-and-forget effects, each play
// returning an effect id. Paths are resource names ("Music/pop.ogg"). The backend installs an
// SDL_mixer engine when an audio device opens; otherwise (tests, CI) the recorder below stands
// in and lists every call. A missing sound file counts in sf::MissingAssets.
// Thread safety: main thread only.

#include <memory>
#include <string>
#include <vector>

namespace sf {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The installed engine; a recorder until a backend installs another.
    static AudioEngine& getInstance();
    // Replaces the installed engine (null brings back a fresh recorder).
    static void install(std::unique_ptr<AudioEngine> engine);

    virtual void preloadMusic(const std::string& path) = 0;
    // Starts the track, replacing any music that plays.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // 0..1, clamped.
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Returns the effect id (never 0 for a started effect; 0 when the file is missing).
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual bool isEffectPlaying(unsigned id) const = 0;
    virtual void stopAllEffects() = 0;
};

// One call as the recorder saw it.
struct AudioCall {
    std::string op;    // "preloadMusic", "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                       // "setMusicVolume", "preloadEffect", "unloadEffect", "playEffect",
                       // "stopEffect", "stopAllEffects"
    std::string path;  // for calls that name a file
    float value = 0.0f;  // volume, or 1 for a looping play
    unsigned id = 0;     // the effect id returned or addressed

    bool operator==(const AudioCall&) const = default;
};

// Audio without a device: keeps the state a real engine would have and lists every call.
class AudioRecorder final : public AudioEngine {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return m_volume; }
    bool isMusicPlaying() const override { return m_musicPlaying && !m_musicPaused; }

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    bool isEffectPlaying(unsigned id) const override;
    void stopAllEffects() override;

    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    const std::string& currentMusic() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }

private:
    std::vector<AudioCall> m_calls;
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    float m_volume = 1.0f;
    unsigned m_nextId = 1;
    std::vector<unsigned> m_playing;
};

// The installed engine as a recorder, or null when a real engine is installed.
AudioRecorder* audioRecorder();

}  // namespace sf
