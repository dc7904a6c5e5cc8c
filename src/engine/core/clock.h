#pragma once
// The wall clock every part of the program reads (stamina, daily and weekly logic, seeding).
// Tests and scripts move it forward or back with an offset; real time keeps running under it.
// Readings stay within the years 1 to 9999: a clock moved past either end reads as that end.
// Thread safety: all functions may be called from any thread.

#include <cstdint>
#include <ctime>

namespace sf {

struct WallTime {
    std::int64_t seconds = 0;       // since the Unix epoch
    std::int32_t microseconds = 0;  // 0..999999
};

class Clock {
public:
    // The system time plus the current offset.
    static WallTime now();
    // Local calendar time of now() (the process's time zone).
    static std::tm localNow();
    static std::tm localTime(std::int64_t epochSeconds);

    // Moves the clock by a signed number of seconds (fractions kept to the microsecond).
    static void advance(double seconds);
    // Pins the clock to a fixed instant: now() returns it until advance() or unfreeze() moves it.
    // Tests use it to get the same dates on every run.
    static void freezeAt(std::int64_t epochSeconds);
    static void unfreeze();
    // Back to the plain system clock.
    static void reset();
};

}  // namespace sf
