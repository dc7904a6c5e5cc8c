#pragma once
// The time source of the real-time loop: the steady clock in a running game, a hand-moved clock
// in tests of the loop's pacing.
// Thread safety: main thread only.

#include <chrono>

namespace sf {

class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~FrameClock() = default;
    virtual TimePoint now() = 0;
    virtual void sleepUntil(TimePoint when) = 0;
};

// std::chrono::steady_clock and std::this_thread::sleep_until.
FrameClock& steadyFrameClock();

}  // namespace sf
