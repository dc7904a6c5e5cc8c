#pragma once
// SDL_mixer audio: the engine's music track and effects on a real audio device.
// Limits: 16 effect channels (the oldest sound is not stolen: a play with every channel busy is
// dropped); music is streamed by SDL_mixer. Depends on: SDL2, SDL2_mixer.

#include <memory>

#include "engine/audio/audio_engine.h"

namespace sf {

// Opens the default audio device; null when there is none (the caller keeps the recorder). Any
// thread may call it while the main thread draws: a failed open's teardown runs on the caller.
std::unique_ptr<AudioEngine> makeSdlAudioEngine();

// Installs the SDL_mixer engine when a device opens, else a recorder. Returns true for a device.
bool installSdlAudio();

}  // namespace sf
