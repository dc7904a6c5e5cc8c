// SDL_mixer audio engine: music (Mix_Music, one track, looping or once) and effects (Mix_Chunk on
// 16 channels, ids mapped to channels so a stale id never stops a newer sound).
// The mix has headroom: music plays at most at kMusicShare of full scale, and whenever the
// peaks of the effects playing together (each file's own peak times its gain) would pass what
// is left below full scale, every playing effect is turned down by the same factor. So a busy
// moment (a big pop, bombs, the score counter, music) ducks instead of clipping.
// Limits: pitch and pan are not applied (the game plays every effect at pitch 1, centre);
// gain maps to the channel volume. Depends on: SDL2, SDL2_mixer (through sdl_mixer_library),
// engine/io/file_utils.h.

#include "engine/backend/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/backend/sdl_mixer_library.h"
#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"

namespace sf {

namespace {

constexpr int kChannels = 16;

// Only called once makeSdlAudioEngine found the library.
const MixerLibrary& mix() { return *mixerLibrary(); }
// The loudest the music may be, as a share of full scale (its own peak is not known).
constexpr float kMusicShare = 0.4f;
// Where the summed peaks must stay: just under full scale.
constexpr float kCeiling = 0.97f;

// The largest sample of a chunk as a share of full scale (chunks hold the device's format,
// signed 16-bit).
float peakOf(const Mix_Chunk* chunk) {
    Uint16 format = 0;
    int frequency = 0;
    int channels = 0;
    // Another sample format: counted as full scale, which only ever turns it down more.
    if (mix().QuerySpec(&frequency, &format, &channels) == 0 || SDL_AUDIO_BITSIZE(format) != 16) return 1.0f;
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sint16);
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return static_cast<float>(peak) / 32768.0f;
}

class SdlAudioEngine final : public AudioEngine {
public:
    SdlAudioEngine() : m_channelIds(kChannels, 0), m_channelLoud(kChannels, 0.0f) { mix().AllocateChannels(kChannels); }

    ~SdlAudioEngine() override {
        mix().HaltChannel(-1);
        mix().HaltMusic();
        for (auto& [path, chunk] : m_chunks) {
            mix().FreeChunk(chunk);
        }
        for (auto& [path, music] : m_tracks) {
            mix().FreeMusic(music);
        }
        mix().CloseAudio();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& path) override { track(path); }

    void playMusic(const std::string& path, bool loop) override {
        Mix_Music* music = track(path);
        if (music == nullptr) {
            return;
        }
        mix().HaltMusic();
        if (mix().PlayMusic(music, loop ? -1 : 1) != 0) {
            std::fprintf(stderr, "audio: cannot play %s: %s\n", path.c_str(), SDL_GetError());
        }
        mix().VolumeMusic(musicVolume());
    }

    void stopMusic() override { mix().HaltMusic(); }
    void pauseMusic() override { mix().PauseMusic(); }
    void resumeMusic() override { mix().ResumeMusic(); }

    void setMusicVolume(float volume) override {
        m_volume = std::clamp(volume, 0.0f, 1.0f);
        mix().VolumeMusic(musicVolume());
        rebalance(-1);
    }
    float getMusicVolume() const override { return m_volume; }
    bool isMusicPlaying() const override { return mix().PlayingMusic() != 0 && mix().PausedMusic() == 0; }

    void preloadEffect(const std::string& path) override { chunk(path); }

    void unloadEffect(const std::string& path) override {
        auto found = m_chunks.find(path);
        if (found == m_chunks.end()) {
            return;
        }
        for (int channel = 0; channel < kChannels; ++channel) {
            if (mix().GetChunk(channel) == found->second) {
                mix().HaltChannel(channel);
            }
        }
        m_peaks.erase(found->second);
        mix().FreeChunk(found->second);
        m_chunks.erase(found);
    }

    unsigned playEffect(const std::string& path, bool loop, float, float, float gain) override {
        Mix_Chunk* sound = chunk(path);
        if (sound == nullptr) {
            return 0;
        }
        int channel = 0;
        while (channel < kChannels && mix().Playing(channel) != 0) ++channel;
        if (channel == kChannels) {
            return 0;
        }
        m_channelGain[channel] = std::clamp(gain, 0.0f, 1.0f);
        m_channelLoud[static_cast<std::size_t>(channel)] = m_channelGain[channel] * m_peaks[sound];
        // The volume is set before the sound starts, so not one buffer goes out too loud.
        rebalance(channel);
        if (mix().PlayChannelTimed(channel, sound, loop ? -1 : 0, -1) != channel) {
            m_channelLoud[static_cast<std::size_t>(channel)] = 0.0f;
            return 0;
        }
        const unsigned id = m_nextId++;
        m_channelIds[static_cast<std::size_t>(channel)] = id;
        return id;
    }

    void stopEffect(unsigned id) override {
        if (const int channel = channelOf(id); channel >= 0) {
            mix().HaltChannel(channel);
        }
    }

    bool isEffectPlaying(unsigned id) const override {
        const int channel = channelOf(id);
        return channel >= 0 && mix().Playing(channel) != 0;
    }

    void stopAllEffects() override { mix().HaltChannel(-1); }

private:
    int musicVolume() const { return static_cast<int>(m_volume * kMusicShare * MIX_MAX_VOLUME); }

    // Sets every playing effect's volume (and that of starting, about to play) so their summed
    // peaks stay below what the music leaves under the ceiling.
    void rebalance(int starting) {
        const float room = kCeiling - m_volume * kMusicShare;
        float demand = 0.0f;
        for (int c = 0; c < kChannels; ++c) {
            if (c == starting || mix().Playing(c) != 0) demand += m_channelLoud[static_cast<std::size_t>(c)];
        }
        const float scale = demand > room && demand > 0.0f ? room / demand : 1.0f;
        for (int c = 0; c < kChannels; ++c) {
            if (c == starting || mix().Playing(c) != 0) {
                // Rounded down, so the sum never ends above the ceiling.
                mix().Volume(c, static_cast<int>(m_channelGain[c] * scale * MIX_MAX_VOLUME));
            }
        }
    }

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
        Mix_Music* music = mix().LoadMUS(FileUtils::resourcePath(path).c_str());
        if (music == nullptr) {
            std::fprintf(stderr, "audio: cannot decode %s: %s\n", path.c_str(), SDL_GetError());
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
        Mix_Chunk* sound = mix().LoadWAV_RW(SDL_RWFromFile(FileUtils::resourcePath(path).c_str(), "rb"), 1);
        if (sound == nullptr) {
            std::fprintf(stderr, "audio: cannot decode %s: %s\n", path.c_str(), SDL_GetError());
            return nullptr;
        }
        m_chunks.emplace(path, sound);
        m_peaks[sound] = peakOf(sound);
        return sound;
    }

    std::map<std::string, Mix_Music*> m_tracks;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<unsigned> m_channelIds;
    // Per channel: the gain asked for, and that gain times the sound's own peak.
    float m_channelGain[kChannels] = {};
    std::vector<float> m_channelLoud;
    std::map<const Mix_Chunk*, float> m_peaks;
    float m_volume = 1.0f;
    unsigned m_nextId = 1;
};

}  // namespace

std::unique_ptr<AudioEngine> makeSdlAudioEngine() {
    if (mixerLibrary() == nullptr) {
        return nullptr;
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    mix().Init(MIX_INIT_OGG);
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        mix().Quit();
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
