#include "engine/core/clock.h"

#include <gtest/gtest.h>

namespace {

struct ClockReset : ::testing::Test {
    void TearDown() override { sf::Clock::reset(); }
};

TEST_F(ClockReset, FrozenClockMovesOnlyByAdvance) {
    sf::Clock::freezeAt(1000);
    EXPECT_EQ(sf::Clock::now().seconds, 1000);
    sf::Clock::advance(90.5);
    EXPECT_EQ(sf::Clock::now().seconds, 1090);
    EXPECT_EQ(sf::Clock::now().microseconds, 500000);
    // Moving back is allowed: a player can set the phone's clock back.
    sf::Clock::advance(-2000);
    EXPECT_EQ(sf::Clock::now().seconds, -910);
    EXPECT_EQ(sf::Clock::now().microseconds, 500000);
}

TEST_F(ClockReset, UnfreezeContinuesFromTheShownInstant) {
    sf::Clock::freezeAt(5000);
    sf::Clock::advance(10);
    sf::Clock::unfreeze();
    auto t = sf::Clock::now();
    EXPECT_GE(t.seconds, 5010);
    EXPECT_LT(t.seconds, 5012);
}

TEST_F(ClockReset, AdvanceOnTheRunningClock) {
    auto before = sf::Clock::now().seconds;
    sf::Clock::advance(86400);
    auto after = sf::Clock::now().seconds;
    EXPECT_GE(after - before, 86400);
    EXPECT_LT(after - before, 86402);
}

}  // namespace
