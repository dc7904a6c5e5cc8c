/*
 * Splits a 64-bit value into two 32-bit ints and joins them again without loss, and reads the
 * clock in whole milliseconds.
 */
#include "game/data/global_fun.h"

#include <cstdint>

#include "engine/core/clock.h"

long long GlobalFun::MakeLonglong(int lo, int hi) {
    // Built unsigned so the shift and the low half never sign-extend.
    std::uint64_t joined = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hi)) << 32) |
                           static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo));
    return static_cast<long long>(joined);
}

int GlobalFun::LoInt(long long v) {
    // Keeps the bit pattern, so the result may be negative: 4294967295 gives -1 here and 0 from
    // HiInt.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

int GlobalFun::HiInt(long long v) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) >> 32));
}

long long GlobalFun::GetmMillisecondNow() {
    sf::WallTime now = sf::Clock::now();
    return static_cast<long long>(now.seconds) * 1000LL + now.microseconds / 1000;
}
