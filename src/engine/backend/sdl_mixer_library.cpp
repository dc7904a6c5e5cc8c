/*
 * Fills one table with SDL_mixer's functions and hands out a pointer to it. The browser build
 * takes the addresses of linked functions; other builds open the shared library and look each one
 * up by name. It is all or nothing: if the library or one function is missing, callers get null.
 * The outcome of the first call is kept, so a failed load is not tried again.
 */
#include "engine/backend/sdl_mixer_library.h"

#include <cstdio>
#include <mutex>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#ifndef STARFOLD_MIXER_LIBRARY
// The build can define another name. A name without a slash makes dlopen search the system's
// library paths.
#define STARFOLD_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace sf {

namespace {

#ifdef __EMSCRIPTEN__
// A field left out here would stay null without any message, so a function added to MixerLibrary
// needs an entry here and a find call in the other load.
bool load(MixerLibrary& mix) {
    mix = MixerLibrary{
        .Init = &Mix_Init,
        .Quit = &Mix_Quit,
        .OpenAudio = &Mix_OpenAudio,
        .CloseAudio = &Mix_CloseAudio,
        .QuerySpec = &Mix_QuerySpec,
        .AllocateChannels = &Mix_AllocateChannels,
        .LoadWAV_RW = &Mix_LoadWAV_RW,
        .LoadMUS = &Mix_LoadMUS,
        .FreeChunk = &Mix_FreeChunk,
        .FreeMusic = &Mix_FreeMusic,
        .PlayChannelTimed = &Mix_PlayChannelTimed,
        .HaltChannel = &Mix_HaltChannel,
        .Playing = &Mix_Playing,
        .GetChunk = &Mix_GetChunk,
        .Volume = &Mix_Volume,
        .PlayMusic = &Mix_PlayMusic,
        .HaltMusic = &Mix_HaltMusic,
        .PauseMusic = &Mix_PauseMusic,
        .ResumeMusic = &Mix_ResumeMusic,
        .PlayingMusic = &Mix_PlayingMusic,
        .PausedMusic = &Mix_PausedMusic,
        .VolumeMusic = &Mix_VolumeMusic,
    };
    return true;
}
#else
// The pointer type comes from the slot, but nothing checks that the name matches it: a wrong
// pairing would compile and call the wrong function.
template <typename Function>
bool find(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    if (slot == nullptr) std::fprintf(stderr, "audio: %s lacks %s\n", STARFOLD_MIXER_LIBRARY, name);
    return slot != nullptr;
}

bool load(MixerLibrary& mix) {
    // RTLD_NOW resolves the library's symbols at once, so an unresolved one fails here and not in
    // the middle of play. RTLD_LOCAL keeps its symbols out of later lookups by other libraries.
    void* library = dlopen(STARFOLD_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "audio: cannot load %s: %s\n", STARFOLD_MIXER_LIBRARY, dlerror());
        return false;
    }
    // Stops at the first missing function, leaving the later slots null; mixerLibrary then
    // withholds the half-filled table.
    return find(library, "Mix_Init", mix.Init) && find(library, "Mix_Quit", mix.Quit) &&
           find(library, "Mix_OpenAudio", mix.OpenAudio) && find(library, "Mix_CloseAudio", mix.CloseAudio) &&
           find(library, "Mix_QuerySpec", mix.QuerySpec) &&
           find(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
           find(library, "Mix_LoadWAV_RW", mix.LoadWAV_RW) && find(library, "Mix_LoadMUS", mix.LoadMUS) &&
           find(library, "Mix_FreeChunk", mix.FreeChunk) && find(library, "Mix_FreeMusic", mix.FreeMusic) &&
           find(library, "Mix_PlayChannelTimed", mix.PlayChannelTimed) &&
           find(library, "Mix_HaltChannel", mix.HaltChannel) && find(library, "Mix_Playing", mix.Playing) &&
           find(library, "Mix_GetChunk", mix.GetChunk) && find(library, "Mix_Volume", mix.Volume) &&
           find(library, "Mix_PlayMusic", mix.PlayMusic) && find(library, "Mix_HaltMusic", mix.HaltMusic) &&
           find(library, "Mix_PauseMusic", mix.PauseMusic) && find(library, "Mix_ResumeMusic", mix.ResumeMusic) &&
           find(library, "Mix_PlayingMusic", mix.PlayingMusic) &&
           find(library, "Mix_PausedMusic", mix.PausedMusic) && find(library, "Mix_VolumeMusic", mix.VolumeMusic);
}
#endif

}  // namespace

const MixerLibrary* mixerLibrary() {
    static MixerLibrary mix;
    static bool loaded = false;
    static std::once_flag once;
    // Threads that arrive during the load wait for it to finish. Afterwards the table and the flag
    // are only read here, so no lock is needed.
    std::call_once(once, [] { loaded = load(mix); });
    return loaded ? &mix : nullptr;
}

}  // namespace sf
