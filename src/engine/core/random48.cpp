/*
 * Advances one 48-bit state shared by the whole program, from which both the integer and the
 * floating-point draws are taken. Each draw moves the state on, so the order of calls matters for
 * a reproducible run.
 */
#include "engine/core/random48.h"

#include "engine/core/clock.h"

namespace sf {
namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xBULL;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;

std::uint64_t g_state = 0x1234ABCD330EULL;
bool g_forced = false;
long g_forcedSeed = 0;

std::uint64_t step() {
    // The product wraps modulo 2^64, which 2^48 divides, so masking still gives the exact
    // remainder.
    g_state = (kMultiplier * g_state + kIncrement) & kMask;
    return g_state;
}

}  // namespace

void Random48::seed(long seedValue) {
    // Only the low 32 bits of seedValue count; seed 1 gives the state 0x1330E.
    g_state = ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(seedValue)) << 16) | 0x330EULL) & kMask;
}

void Random48::seedPoint(long value) { seed(g_forced ? g_forcedSeed : value); }

void Random48::seedFromClock() { seedPoint(static_cast<long>(Clock::now().seconds)); }

void Random48::forceSeed(long seedValue) {
    g_forced = true;
    g_forcedSeed = seedValue;
    seed(seedValue);
}

// Leaves the state alone: the sequence runs on until the next seeding.
void Random48::clearForcedSeed() { g_forced = false; }

bool Random48::hasForcedSeed() { return g_forced; }

long Random48::getForcedSeed() { return g_forcedSeed; }

// Dropping 17 of 48 bits keeps the upper 31, which repeat far less soon than the low ones.
long Random48::next() { return static_cast<long>(step() >> 17); }

double Random48::nextDouble() { return static_cast<double>(step()) / static_cast<double>(1ULL << 48); }

long Random48::below(long k) { return k > 0 ? next() % k : 0; }

}  // namespace sf
