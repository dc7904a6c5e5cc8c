#include "common/ui_fixture.h"
#include "game/app/global_fun.h"
#include "game/frontend/stamina.h"

namespace {

using sftest::UiTest;

class StaminaTest : public UiTest {};

constexpr double kMinute = 60.0;

// Inputs: stamina and how long ago the interval started (negative: in the future, the clock was
// set back). Expected: stamina, the new start (as minutes ago) and the countdown in seconds.
TEST_F(StaminaTest, CatchUpFromStoredStart) {
    const struct {
        int physical;
        double startAgo;  // seconds
        int expectPhysical;
        double expectStartAgo;
        long long expectLeft;
    } cases[] = {
        {3, 95 * kMinute, 5, 0.0, 0},              // 3 + 3 capped to 5, start becomes now
        {2, 40 * kMinute, 3, 10 * kMinute, 1200},  // one point, 10 minutes into the next
        {4, 29 * kMinute + 59, 4, 29 * kMinute + 59, 1},
        {4, 30 * kMinute, 5, 0.0, 0},
        {0, 10 * 24 * 60 * kMinute, 5, 0.0, 0},     // however long closed
        {1, 0.0, 1, 0.0, 1800},
        {2, -60 * kMinute, 2, 0.0, 1800},           // clock set back: nothing, fresh interval
        {3, -1.0, 3, 0.0, 1800},
    };
    for (const auto& c : cases) {
        data().setPhysical(c.physical);
        setRegenStartAgo(c.startAgo);
        const Stamina::State state = Stamina::catchUp();
        const std::string where = "stamina " + std::to_string(c.physical) + ", start " +
                                  std::to_string(c.startAgo) + " s ago";
        EXPECT_EQ(state.physical, c.expectPhysical) << where;
        EXPECT_EQ(data().getPhysical(), c.expectPhysical) << where;
        EXPECT_EQ(state.secondsLeft, c.expectLeft) << where;
        EXPECT_EQ(nowMs() - Stamina::regenStart(), static_cast<long long>(c.expectStartAgo * 1000.0)) << where;
    }
}

TEST_F(StaminaTest, AtOrAboveCapNothingChanges) {
    for (const int physical : {5, 8}) {
        data().setPhysical(physical);
        setRegenStartAgo(3 * 60 * kMinute);
        const long long start = Stamina::regenStart();
        const Stamina::State state = Stamina::catchUp();
        EXPECT_EQ(state.physical, physical);
        EXPECT_FALSE(state.counting());
        EXPECT_EQ(Stamina::regenStart(), start) << "the stored start is left alone";
    }
}

// The start lies in 2026, whose milliseconds have a low half above 2^31: stored as a negative int.
TEST_F(StaminaTest, StartTimeRoundTripsWithNegativeLowHalf) {
    const long long start = nowMs() - 40 * 60 * 1000;
    Stamina::setRegenStart(start);
    EXPECT_LT(data().getRoleTiLiCountDownLo(), 0) << "fixture epoch must exercise a negative low half";
    EXPECT_EQ(Stamina::regenStart(), start);
    data().setPhysical(2);
    relaunch();
    EXPECT_EQ(Stamina::catchUp().physical, 3);
    EXPECT_EQ(nowMs() - Stamina::regenStart(), 10 * 60 * 1000);
}

TEST_F(StaminaTest, SpendRefusesToGoBelowZero) {
    data().setPhysical(1);
    setRegenStartAgo(5 * kMinute);
    EXPECT_FALSE(Stamina::spend(2));
    EXPECT_EQ(data().getPhysical(), 1);
    EXPECT_TRUE(Stamina::spend(1));
    EXPECT_EQ(data().getPhysical(), 0);
    EXPECT_FALSE(Stamina::spend(1));
    EXPECT_EQ(data().getPhysical(), 0);
    EXPECT_FALSE(Stamina::spend(-3)) << "a negative spend is no grant";
    EXPECT_EQ(data().getPhysical(), 0);
}

// Inputs: stamina before spending one. Expected: from the cap or above the interval starts now;
// below it the running interval keeps its start.
TEST_F(StaminaTest, SpendFromCapStartsTheInterval) {
    const struct {
        int physical;
        bool restarts;
    } cases[] = {{5, true}, {7, true}, {4, false}, {2, false}};
    for (const auto& c : cases) {
        data().setPhysical(c.physical);
        setRegenStartAgo(12 * kMinute);
        ASSERT_TRUE(Stamina::spend(1));
        EXPECT_EQ(data().getPhysical(), c.physical - 1);
        const long long ago = nowMs() - Stamina::regenStart();
        EXPECT_EQ(ago, c.restarts ? 0 : 12 * 60 * 1000) << "stamina " << c.physical;
    }
}

// A fresh install spends one point: the next bar must not give it back at once, whatever the
// stale start time in the save says.
TEST_F(StaminaTest, SpentPointIsNotRefundedByTheNextCatchUp) {
    ASSERT_EQ(data().getPhysical(), 5);
    ASSERT_TRUE(Stamina::spend(1));
    relaunch();
    EXPECT_EQ(Stamina::catchUp().physical, 4);
    EXPECT_EQ(Stamina::catchUp().secondsLeft, 1800);
}

// Earned points are counted before a spend, so spending never lands on a stale count.
TEST_F(StaminaTest, SpendCountsEarnedPointsFirst) {
    data().setPhysical(3);
    setRegenStartAgo(2 * 60 * kMinute);
    ASSERT_TRUE(Stamina::spend(1));
    EXPECT_EQ(data().getPhysical(), 4);
    EXPECT_EQ(Stamina::catchUp().secondsLeft, 1800) << "spent from the cap: a fresh interval";
}

// Restarts with the clock moved between them: forward, then set back, then forward again.
TEST_F(StaminaTest, RefillAcrossRestartsAndMovedClocks) {
    ASSERT_TRUE(Stamina::spend(3));  // 5 -> 2, interval starts now
    const struct {
        double move;  // seconds the clock moves before the launch
        int physical;
        long long left;
    } steps[] = {
        {29 * kMinute, 2, 60},
        {61.0, 3, 1799},                  // 30:01 in: one point, 1 s into the next interval
        {-3 * 60 * kMinute, 3, 1800},     // set back 3 h: nothing, fresh interval from now
        {45 * kMinute, 4, 900},
        {24 * 60 * kMinute, 5, 0},
        {60 * kMinute, 5, 0},
    };
    for (const auto& s : steps) {
        moveClock(s.move);
        relaunch();
        const Stamina::State state = Stamina::catchUp();
        EXPECT_EQ(state.physical, s.physical) << "after moving " << s.move << " s";
        EXPECT_EQ(state.secondsLeft, s.left) << "after moving " << s.move << " s";
    }
}

}  // namespace

namespace {

using sftest::UiTest;

class StaminaWritesTest : public UiTest {};

// Catching up inside the same interval changes nothing, so it writes nothing.
TEST_F(StaminaWritesTest, CatchUpWithinAnIntervalDoesNotRewriteTheSave) {
    data().setPhysical(3);
    Stamina::setRegenStart(nowMs() - 10 * 60 * 1000);
    Stamina::catchUp();
    const long flushes = data().store().flushCount();
    moveClock(60.0);
    Stamina::catchUp();
    Stamina::catchUp();
    EXPECT_EQ(data().store().flushCount(), flushes);
    moveClock(20 * 60.0);
    Stamina::catchUp();
    EXPECT_EQ(data().store().flushCount(), flushes + 1) << "a point earned: one flush for stamina and start";
    EXPECT_EQ(data().getPhysical(), 4);
}

}  // namespace
