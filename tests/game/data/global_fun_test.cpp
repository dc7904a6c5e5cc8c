/*
 * Checks that two ints join into one 64-bit number and split back without loss, and that the
 * millisecond time follows the game clock, including before 1970.
 */
#include "game/data/global_fun.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/clock.h"

namespace {

// Inputs: halves. Expected: hi above, lo below taken as unsigned, and the split gives them back.
TEST(GlobalFun, JoinAndSplit) {
    // With lo -1 and hi 0 the low half counts as 4294967295; sign extension would give -1, which
    // belongs to the row with both halves -1.
    struct Case {
        int lo;
        int hi;
        long long joined;
    } cases[] = {
        {-1, 0, 4294967295LL},
        {5, 7, (7LL << 32) + 5},
        {0, 1, 4294967296LL},
        {INT_MIN, 0, 2147483648LL},
        {-1, -1, -1LL},
        {0, INT_MIN, LLONG_MIN},
        {-1, INT_MAX, LLONG_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalFun::MakeLonglong(c.lo, c.hi), c.joined) << c.lo << ", " << c.hi;
        EXPECT_EQ(GlobalFun::LoInt(c.joined), c.lo) << c.joined;
        EXPECT_EQ(GlobalFun::HiInt(c.joined), c.hi) << c.joined;
    }
    EXPECT_EQ(GlobalFun::HiInt(GlobalFun::MakeLonglong(5, 7)), 7);
    EXPECT_EQ(GlobalFun::LoInt(GlobalFun::MakeLonglong(5, 7)), 5);
}

TEST(GlobalFun, MillisecondsFollowTheGameClock) {
    // A time past 2038 needs the 64-bit product.
    sf::Clock::freezeAt(4102444800LL);
    EXPECT_EQ(GlobalFun::GetmMillisecondNow(), 4102444800000LL);
    // Adds 1012.5 ms and expects 1012: the half millisecond is not rounded up.
    sf::Clock::advance(1.0125);
    EXPECT_EQ(GlobalFun::GetmMillisecondNow(), 4102444801012LL);
    sf::Clock::freezeAt(-1);
    sf::Clock::advance(0.5);
    EXPECT_EQ(GlobalFun::GetmMillisecondNow(), -500);
    // The frozen clock is shared by the whole program, so it is released for later tests.
    sf::Clock::reset();
}

}  // namespace
