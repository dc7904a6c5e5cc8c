#pragma once
// Opening the sound device without holding up the first frame. A platform calls
// deferUntilFirstFrame at its start: a stand-in engine is installed at once and keeps what the
// game asks for (preloads, the music track, its volume, pause and stop); after the first frame
// is on screen the device is opened and the sounds decoded on a thread of their own, and the next
// poll installs the opened engine and hands it what the stand-in kept, so music asked for early
// (the title music) starts then. Effects asked for before the device is open are dropped, not
// queued: a tap's sound heard late would answer nothing on screen. A device that does not open
// leaves an AudioRecorder installed, as before; its teardown runs on the opening thread too.
// Thread safety: main thread only; the opener alone runs on the opening thread.

#include <functional>
#include <memory>

#include "engine/audio/audio_engine.h"

namespace sf {

class AudioStartup {
public:
    // Opens the device and returns its engine, or null when there is none. It preloads nothing
    // itself: the sounds asked for so far are preloaded into its engine on the same thread.
    using Opener = std::function<std::unique_ptr<AudioEngine>()>;

    // Installs the stand-in and keeps the opener for the first frame. Without threads (a
    // browser) the opener runs on the main thread, still after the first frame.
    static void deferUntilFirstFrame(Opener open, bool onOwnThread = true);
    // A frame went to the screen; the first one after deferUntilFirstFrame starts the opening.
    static void framePresented();
    // Once per frame: an opening that finished installs its engine (or a recorder) and replays
    // what the game asked for meanwhile. Returns true on the call that installed it.
    static bool poll();
    // True from deferUntilFirstFrame until poll installed the result.
    static bool pending();
    // Waits for an opening still running and drops its engine; the stand-in stays. For the end
    // of a run, before the audio subsystem goes.
    static void cancel();
};

}  // namespace sf
