/*
 * Checks a generator that is seeded and drawn through static calls against the C library's own.
 * Its state outlives a test, so a forced seed left in place would override the seeding done by the
 * next one.
 */
#include "engine/core/random48.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Inputs: a few seeds. Expected: the same stream as the C library's srand48/lrand48/drand48.
TEST(Random48, MatchesTheCLibraryGenerator) {
    for (long seed : {0L, 1L, 42L, 1767052800L, -7L}) {
        sf::Random48::seed(seed);
        srand48(seed);
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(sf::Random48::next(), lrand48()) << "seed " << seed << " draw " << i;
        }
        ASSERT_DOUBLE_EQ(sf::Random48::nextDouble(), drand48()) << "seed " << seed;
    }
}

TEST(Random48, ForcedSeedOverridesEverySeedingPoint) {
    sf::Random48::forceSeed(99);
    sf::Random48::seedPoint(12345);
    long a = sf::Random48::next();
    sf::Random48::seedFromClock();
    long b = sf::Random48::next();
    sf::Random48::clearForcedSeed();
    // Equal draws show that both seeding points restarted the stream; the draw after seed(99)
    // shows that they restarted it from the forced seed.
    EXPECT_EQ(a, b);
    sf::Random48::seed(99);
    EXPECT_EQ(sf::Random48::next(), a);
}

TEST(Random48, BelowNeverDividesByZero) {
    EXPECT_EQ(sf::Random48::below(0), 0);
    EXPECT_EQ(sf::Random48::below(-3), 0);
    for (int i = 0; i < 100; ++i) {
        long v = sf::Random48::below(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
}

}  // namespace
