/*
 * Keeps the installed engine in a function-local static that starts out as a recorder, so
 * getInstance has something to return even before the first install.
 */
#include "engine/audio/audio_engine.h"

namespace sf {

namespace {
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<AudioRecorder>();
    return engine;
}
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    return *installed();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_unique<AudioRecorder>();
}

AudioRecorder* audioRecorder() {
    return dynamic_cast<AudioRecorder*>(installed().get());
}

}  // namespace sf
