#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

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

// Inputs: moves far past either end of the calendar. Expected: the reading stops at
// 0001-01-01 or 9999-12-31 and comes back by the same moves, never wrapping.
TEST_F(ClockReset, ReadingsStayWithinTheCalendar) {
    constexpr std::int64_t kFirst = -62135596800LL;
    constexpr std::int64_t kLast = 253402300799LL;
    sf::Clock::freezeAt(1000);
    for (int i = 0; i < 1000; ++i) sf::Clock::advance(1e300);
    EXPECT_EQ(sf::Clock::now().seconds, kLast);
    EXPECT_EQ(sf::Clock::localTime(sf::Clock::now().seconds).tm_year + 1900, 9999);
    for (int i = 0; i < 3000; ++i) sf::Clock::advance(-1e300);
    EXPECT_EQ(sf::Clock::now().seconds, kFirst);
    sf::Clock::advance(std::nan(""));
    EXPECT_EQ(sf::Clock::now().seconds, kFirst);
    sf::Clock::freezeAt(INT64_MAX);
    EXPECT_EQ(sf::Clock::now().seconds, kLast);
    EXPECT_EQ(sf::Clock::localTime(INT64_MIN).tm_year + 1900, 1);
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
