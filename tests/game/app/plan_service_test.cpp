#include "game/app/plan_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "common/ui_fixture.h"
#include "engine/core/random48.h"
#include "game/board/deal.h"
#include "game/board/pop_value.h"

namespace {

class PlanServiceTest : public sftest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A window build: the answer comes from the worker, whenever it is ready.
        m_oldWait = sf::BackgroundWork::getInstance().getWaitForWork();
        sf::BackgroundWork::getInstance().setSliceBudget(0.0);
        sf::BackgroundWork::getInstance().setWaitForWork(false);
    }
    void TearDown() override {
        UiTest::TearDown();
        sf::BackgroundWork::getInstance().setWaitForWork(m_oldWait);
    }
    bool m_oldWait = false;

    static board::Grid dealt(long seed) {
        sf::Random48::seed(seed);
        board::Grid grid;
        board::dealColours(grid);
        return grid;
    }
    // Lets the worker finish, then steps the frame that delivers.
    void answer() {
        sf::BackgroundWork::getInstance().waitForWork();
        frames(1);
    }
};

// Inputs: colours at different upgrade levels. Expected: on the main thread, the solver's plan
// priced exactly like the board prices this player's pops.
TEST_F(PlanServiceTest, DeliversThePlayersPlanOnTheMainThread) {
    data().setStarLevel(0, 30);
    data().setStarLevel(3, 12);
    const board::Grid grid = dealt(11);
    std::optional<board::SolverResult> got;
    std::thread::id deliveredOn;
    // No time cap on either side: a loaded test machine must not change the answer.
    const board::SolverOptions uncapped{.width = 50, .budgetSeconds = 0.0};
    sf::WorkHandle handle = PlanService::request(
        grid,
        [&](const board::SolverResult& r) {
            got = r;
            deliveredOn = std::this_thread::get_id();
        },
        uncapped);
    answer();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    const board::SolverResult expected = board::solve(grid, uncapped, popValue);
    EXPECT_EQ(got->par, expected.par);
    EXPECT_EQ(got->plan, expected.plan);
    EXPECT_EQ(got->left, expected.left);
}

// An upgrade bought while the plan is worked out does not reach into the search.
TEST_F(PlanServiceTest, PricesWithTheLevelsOfTheMomentOfAsking) {
    const board::Grid grid = dealt(12);
    const board::SolverOptions uncapped{.width = 50, .budgetSeconds = 0.0};
    const board::SolverResult atLevelOne = board::solve(grid, uncapped, popValue);
    std::optional<board::SolverResult> got;
    sf::WorkHandle handle = PlanService::request(grid, [&](const board::SolverResult& r) { got = r; }, uncapped);
    data().setStarLevel(5, 30);
    answer();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->par, atLevelOne.par);
}

// The browser's way: one search depth a frame at most (a tiny budget), on the main thread, and
// the same answer at the end.
TEST_F(PlanServiceTest, InFrameSlicesTheSameAnswerArrivesOverSeveralFrames) {
    sf::BackgroundWork::getInstance().setSliceBudget(1e-9);
    const board::Grid grid = dealt(16);
    const board::SolverOptions uncapped{.width = 50, .budgetSeconds = 0.0};
    std::optional<board::SolverResult> got;
    int framesTaken = 0;
    sf::WorkHandle handle = PlanService::request(grid, [&](const board::SolverResult& r) { got = r; }, uncapped);
    while (!got && framesTaken < 200) {
        frames(1);
        ++framesTaken;
    }
    sf::BackgroundWork::getInstance().setSliceBudget(0.0);
    ASSERT_TRUE(got.has_value());
    const board::SolverResult expected = board::solve(grid, uncapped, popValue);
    EXPECT_EQ(framesTaken, expected.depths);
    EXPECT_EQ(got->plan, expected.plan);
    EXPECT_EQ(got->par, expected.par);
}

// A screen that goes away, or asks again, hears only its latest question.
TEST_F(PlanServiceTest, OnlyTheLatestLiveRequestIsAnswered) {
    int first = 0;
    int second = 0;
    int gone = 0;
    sf::WorkHandle handle = PlanService::request(dealt(13), [&](const board::SolverResult&) { ++first; });
    handle = PlanService::request(dealt(14), [&](const board::SolverResult&) { ++second; });
    { sf::WorkHandle dropped = PlanService::request(dealt(15), [&](const board::SolverResult&) { ++gone; }); }
    answer();
    EXPECT_EQ(sf::BackgroundWork::getInstance().pendingCount(), 0u);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(gone, 0);
}

}  // namespace
