#include "engine/core/clock.h"

#include <atomic>
#include <chrono>

namespace sf {
namespace {

std::atomic<std::int64_t> g_offsetMicros{0};
std::atomic<bool> g_frozen{false};
std::atomic<std::int64_t> g_frozenMicros{0};

std::int64_t systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallTime Clock::now() {
    std::int64_t us = g_frozen.load() ? g_frozenMicros.load() : systemMicros();
    us += g_offsetMicros.load();
    WallTime t;
    t.seconds = us / 1000000;
    std::int64_t rest = us % 1000000;
    if (rest < 0) {
        rest += 1000000;
        t.seconds -= 1;
    }
    t.microseconds = static_cast<std::int32_t>(rest);
    return t;
}

std::tm Clock::localTime(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm Clock::localNow() { return localTime(now().seconds); }

void Clock::advance(double seconds) {
    g_offsetMicros.fetch_add(static_cast<std::int64_t>(seconds * 1e6));
}

void Clock::freezeAt(std::int64_t epochSeconds) {
    g_offsetMicros.store(0);
    g_frozenMicros.store(epochSeconds * 1000000);
    g_frozen.store(true);
}

void Clock::unfreeze() {
    // Keep the instant the frozen clock showed, then let it run again from there.
    std::int64_t shown = g_frozenMicros.load() + g_offsetMicros.load();
    g_frozen.store(false);
    g_offsetMicros.store(shown - systemMicros());
}

void Clock::reset() {
    g_frozen.store(false);
    g_offsetMicros.store(0);
}

}  // namespace sf
