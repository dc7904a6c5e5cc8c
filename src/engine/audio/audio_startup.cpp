#include "engine/audio/audio_startup.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/deferred_audio.h"
#include "engine/core/startup_trace.h"

namespace sf {

namespace {

// What the opening thread hands back.
struct Opening {
    std::mutex mutex;
    bool finished = false;
    std::unique_ptr<AudioEngine> engine;
};

struct State {
    AudioStartup::Opener opener;
    bool onOwnThread = true;
    bool deferred = false;
    bool started = false;
    // The stand-in as installed; the hand-over only replaces it while it is still the one.
    DeferredAudio* standIn = nullptr;
    std::shared_ptr<Opening> opening;
    std::thread thread;
};

State& state() {
    static State s;
    return s;
}

// An empty opener counts as no device. Opening and decoding run before the lock is taken, so a
// poll meanwhile finds finished still false and returns at once instead of waiting.
void openDevice(const AudioStartup::Opener& opener, const DeferredAudio::Preloads& preloads, Opening& opening) {
    std::unique_ptr<AudioEngine> engine = opener ? opener() : nullptr;
    if (engine) {
        for (const std::string& path : preloads.effects) engine->preloadEffect(path);
        for (const std::string& path : preloads.music) engine->preloadMusic(path);
    }
    std::lock_guard lock(opening.mutex);
    opening.engine = std::move(engine);
    opening.finished = true;
}

// Assigning to or destroying a std::thread that is still joinable terminates the program, so poll
// and cancel both come through here before the thread is reused.
void joinThread(State& s) {
    if (s.thread.joinable()) s.thread.join();
}

}  // namespace

void AudioStartup::deferUntilFirstFrame(Opener open, bool onOwnThread) {
    cancel();
    State& s = state();
    auto standIn = std::make_unique<DeferredAudio>();
    s.standIn = standIn.get();
    AudioEngine::install(std::move(standIn));
    s.opener = std::move(open);
    s.onOwnThread = onOwnThread;
    s.deferred = true;
    s.started = false;
}

void AudioStartup::framePresented() {
    State& s = state();
    if (!s.deferred || s.started) return;
    s.started = true;
    s.opening = std::make_shared<Opening>();
    DeferredAudio::Preloads preloads;
    if (&AudioEngine::getInstance() == s.standIn) preloads = s.standIn->takePreloads();
    StartupTrace::mark("audio-opening");
    if (!s.onOwnThread) {
        openDevice(s.opener, preloads, *s.opening);
        return;
    }
    // The thread owns its copies and a share of the Opening, so it does not touch State.
    s.thread = std::thread([opener = s.opener, preloads = std::move(preloads), opening = s.opening] {
        openDevice(opener, preloads, *opening);
    });
}

bool AudioStartup::poll() {
    State& s = state();
    if (!s.deferred || !s.started) return false;
    std::unique_ptr<AudioEngine> engine;
    {
        std::lock_guard lock(s.opening->mutex);
        if (!s.opening->finished) return false;
        engine = std::move(s.opening->engine);
    }
    joinThread(s);
    s.deferred = false;
    s.opening.reset();
    // Someone installed another engine meanwhile (a test): that one stays.
    if (&AudioEngine::getInstance() != s.standIn) return false;
    StartupTrace::mark(engine ? "audio-ready" : "audio-none");
    if (!engine) {
        std::fprintf(stderr, "audio: no audio device; sounds are recorded, not played\n");
        engine = std::make_unique<AudioRecorder>();
    }
    s.standIn->handOver(*engine);
    s.standIn = nullptr;
    AudioEngine::install(std::move(engine));
    return true;
}

bool AudioStartup::pending() { return state().deferred; }

void AudioStartup::cancel() {
    State& s = state();
    // Joining first means the engine, if one was opened, has already been stored and can be
    // dropped below.
    joinThread(s);
    // The engine goes now, while the audio subsystem it belongs to is still there.
    if (s.opening) {
        std::lock_guard lock(s.opening->mutex);
        s.opening->engine.reset();
    }
    s.opening.reset();
    s.deferred = false;
    s.started = false;
}

}  // namespace sf
