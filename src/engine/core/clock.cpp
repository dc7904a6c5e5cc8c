#include "engine/core/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace sf {
namespace {

std::atomic<std::int64_t> g_offsetMicros{0};
std::atomic<bool> g_frozen{false};
std::atomic<std::int64_t> g_frozenMicros{0};

// The calendar the game can name: 0001-01-01 to 9999-12-31 UTC. A clock moved beyond it (a
// script, a broken system clock) reads as the nearest end, so dates and differences of two
// readings always fit their integers.
constexpr std::int64_t kFirstSecond = -62135596800LL;
constexpr std::int64_t kLastSecond = 253402300799LL;
// Offsets are kept within twice the calendar's span, far from the int64 limits.
constexpr std::int64_t kMaxOffsetMicros = 2 * (kLastSecond - kFirstSecond) * 1000000LL;

std::int64_t clampMicros(double micros, std::int64_t limit) {
    if (!(micros > -static_cast<double>(limit))) return -limit;  // also NaN
    if (micros > static_cast<double>(limit)) return limit;
    return static_cast<std::int64_t>(micros);
}

std::int64_t systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallTime Clock::now() {
    std::int64_t us = g_frozen.load() ? g_frozenMicros.load() : systemMicros();
    us = std::clamp<std::int64_t>(us + g_offsetMicros.load(), kFirstSecond * 1000000LL, kLastSecond * 1000000LL + 999999LL);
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
    std::time_t t = static_cast<std::time_t>(std::clamp<std::int64_t>(epochSeconds, kFirstSecond, kLastSecond));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm Clock::localNow() { return localTime(now().seconds); }

void Clock::advance(double seconds) {
    const std::int64_t step = clampMicros(seconds * 1e6, 2 * kMaxOffsetMicros);
    std::int64_t offset = g_offsetMicros.load();
    while (!g_offsetMicros.compare_exchange_weak(offset, std::clamp<std::int64_t>(offset + step, -kMaxOffsetMicros, kMaxOffsetMicros))) {
    }
}

void Clock::freezeAt(std::int64_t epochSeconds) {
    g_offsetMicros.store(0);
    g_frozenMicros.store(std::clamp<std::int64_t>(epochSeconds, kFirstSecond, kLastSecond) * 1000000);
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
