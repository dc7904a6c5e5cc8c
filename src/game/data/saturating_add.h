#pragma once
// Integer addition that stops at the int range instead of wrapping: balances and counters that
// the game adds to must never turn negative by overflow. Any thread.

#include <algorithm>
#include <climits>

// a + b clamped to the int range.
inline int saturatingAdd(long long a, long long b) {
    // Each operand is clamped first so the 64-bit sum itself cannot overflow.
    const long long x = std::clamp<long long>(a, LLONG_MIN / 2, LLONG_MAX / 2);
    const long long y = std::clamp<long long>(b, LLONG_MIN / 2, LLONG_MAX / 2);
    return static_cast<int>(std::clamp<long long>(x + y, INT_MIN, INT_MAX));
}
