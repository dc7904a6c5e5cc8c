/*
 * Waits and timestamps for pacing come from the standard steady clock, through one stateless
 * object that all callers share.
 */
#include "engine/core/frame_clock.h"

#include <thread>

namespace sf {
namespace {

class SteadyFrameClock final : public FrameClock {
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint when) override { std::this_thread::sleep_until(when); }
};

}  // namespace

FrameClock& steadyFrameClock() {
    static SteadyFrameClock clock;
    return clock;
}

}  // namespace sf
