#pragma once
// The game's one random source: the classic 48-bit linear congruential generator
// (x' = 0x5DEECE66D * x + 0xB mod 2^48, the C library's drand48 family), kept here so that a
// run can be made reproducible. With a forced seed (--seed N) every seeding point seeds from N.
// Thread safety: main thread only.

#include <cstdint>

namespace sf {

class Random48 {
public:
    // Seeds like srand48(seed): the high 32 bits of the state from seed, low 16 bits 0x330E.
    static void seed(long seedValue);
    // A seeding point of the game: seeds from the forced seed when one is set, else from value
    // (usually the current time).
    static void seedPoint(long value);
    // Seeds from the wall clock (seconds), honouring a forced seed.
    static void seedFromClock();

    static void forceSeed(long seedValue);
    static void clearForcedSeed();
    static bool hasForcedSeed();
    // The forced seed (meaningful while hasForcedSeed()).
    static long getForcedSeed();

    // Non-negative 31-bit integer, like lrand48().
    static long next();
    // Uniform double in [0, 1), like drand48().
    static double nextDouble();
    // next() % k for k > 0; 0 when k <= 0 (never divides by zero).
    static long below(long k);
};

}  // namespace sf
