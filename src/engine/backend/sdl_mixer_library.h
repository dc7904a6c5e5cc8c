#pragma once
// SDL_mixer's functions, reached through one table. On the desktop the library is loaded at
// run time, by the first caller (the thread that opens the sound device), so its codecs and
// their dependencies cost nothing before the first frame; the browser build links it.
// Limits: the library is never unloaded. Depends on: SDL2, SDL2_mixer (headers; the library at
// run time), libdl.
// Thread safety: mixerLibrary() may be called from any thread; the first call loads.

#include <SDL_mixer.h>

namespace sf {

struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
};

// The loaded library, or null (with one line on stderr) when it cannot be loaded.
const MixerLibrary* mixerLibrary();

}  // namespace sf
