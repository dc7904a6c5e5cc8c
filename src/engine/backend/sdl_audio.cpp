// SDL_mixer audio engine: music (Mix_Music, one track, looping or once) and effects (Mix_Chunk on
// 16 channels, ids mapped to channels so a stale id never stops a newer sound).
// Limits: pitch and pan are not applied (the game plays every effect at pitch 1, centre);
// gain maps to the channel volume. Depends on: SDL2, SDL2_mixer, engine/io/file_utils.h.

#include "engine/backend/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"

namespace sf {

namespace {

constexpr int kChannels = 16;

class SdlAudioEngine final : public AudioEngine {
public:
    SdlAudioEngine() : m_channelIds(kChannels, 0) { Mix_AllocateChannels(kChannels); }

    ~SdlAudioEngine() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : m_chunks) {
            Mix_FreeChunk(chunk);
        }
        for (auto& [path, music] : m_tracks) {
            Mix_FreeMusic(music);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& path) override { track(path); }

    void playMusic(const std::string& path, bool loop) override {
        Mix_Music* music = track(path);
        if (music == nullptr) {
            return;
        }
        Mix_HaltMusic();
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            std::fprintf(stderr, "audio: cannot play %s: %s\n", path.c_str(), Mix_GetError());
        }
        Mix_VolumeMusic(static_cast<int>(m_volume * MIX_MAX_VOLUME));
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void setMusicVolume(float volume) override {
        m_volume = std::clamp(volume, 0.0f, 1.0f);
        Mix_VolumeMusic(static_cast<int>(m_volume * MIX_MAX_VOLUME));
    }
    float getMusicVolume() const override { return m_volume; }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

    void preloadEffect(const std::string& path) override { chunk(path); }

    void unloadEffect(const std::string& path) override {
        auto found = m_chunks.find(path);
        if (found == m_chunks.end()) {
            return;
        }
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_GetChunk(channel) == found->second) {
                Mix_HaltChannel(channel);
            }
        }
        Mix_FreeChunk(found->second);
        m_chunks.erase(found);
    }

    unsigned playEffect(const std::string& path, bool loop, float, float, float gain) override {
        Mix_Chunk* sound = chunk(path);
        if (sound == nullptr) {
            return 0;
        }
        const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            return 0;
        }
        Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        const unsigned id = m_nextId++;
        m_channelIds[static_cast<std::size_t>(channel)] = id;
        return id;
    }

    void stopEffect(unsigned id) override {
        if (const int channel = channelOf(id); channel >= 0) {
            Mix_HaltChannel(channel);
        }
    }

    bool isEffectPlaying(unsigned id) const override {
        const int channel = channelOf(id);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

    void stopAllEffects() override { Mix_HaltChannel(-1); }

private:
    int channelOf(unsigned id) const {
        if (id == 0) {
            return -1;
        }
        for (int channel = 0; channel < kChannels; ++channel) {
            if (m_channelIds[static_cast<std::size_t>(channel)] == id) {
                return channel;
            }
        }
        return -1;
    }

    Mix_Music* track(const std::string& path) {
        if (auto found = m_tracks.find(path); found != m_tracks.end()) {
            return found->second;
        }
        if (!FileUtils::exists(path)) {
            MissingAssets::report("sound", path);
            return nullptr;
        }
        Mix_Music* music = Mix_LoadMUS(FileUtils::resourcePath(path).c_str());
        if (music == nullptr) {
            std::fprintf(stderr, "audio: cannot decode %s: %s\n", path.c_str(), Mix_GetError());
            return nullptr;
        }
        m_tracks.emplace(path, music);
        return music;
    }

    Mix_Chunk* chunk(const std::string& path) {
        if (auto found = m_chunks.find(path); found != m_chunks.end()) {
            return found->second;
        }
        if (!FileUtils::exists(path)) {
            MissingAssets::report("sound", path);
            return nullptr;
        }
        Mix_Chunk* sound = Mix_LoadWAV(FileUtils::resourcePath(path).c_str());
        if (sound == nullptr) {
            std::fprintf(stderr, "audio: cannot decode %s: %s\n", path.c_str(), Mix_GetError());
            return nullptr;
        }
        m_chunks.emplace(path, sound);
        return sound;
    }

    std::map<std::string, Mix_Music*> m_tracks;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<unsigned> m_channelIds;
    float m_volume = 1.0f;
    unsigned m_nextId = 1;
};

}  // namespace

std::unique_ptr<AudioEngine> makeSdlAudioEngine() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioEngine>();
}

bool installSdlAudio() {
    std::unique_ptr<AudioEngine> engine = makeSdlAudioEngine();
    const bool device = engine != nullptr;
    if (!device) {
        std::fprintf(stderr, "audio: no audio device; sounds are recorded, not played\n");
    }
    AudioEngine::install(std::move(engine));
    return device;
}

}  // namespace sf
