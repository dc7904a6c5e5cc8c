// Checks on the shipped tables that the screens rely on: shapes the rules assume and curves that
// must rise. A careless edit of a table source fails here rather than in play.

#include <gtest/gtest.h>

#include "common/data_fixture.h"

namespace {

using sftest::GameDataTest;

TEST_F(GameDataTest, LevelTargetsAndExperienceRise) {
    GAMEDATA& d = data();
    for (int r = 2; r <= d.getCheckPointTotal(); ++r) {
        EXPECT_GT(d.getCheckScore(r), d.getCheckScore(r - 1)) << "checkpoint " << r;
    }
    // Each level needs more experience than the one before, up to the end point of level 30.
    for (int r = 3; r <= 31; ++r) {
        EXPECT_GT(d.getExpByLv(r) - d.getExpByLv(r - 1), d.getExpByLv(r - 1) - d.getExpByLv(r - 2)) << r;
    }
}

TEST_F(GameDataTest, UpgradesPayOffAndCost) {
    GAMEDATA& d = data();
    for (int r = 2; r <= 30; ++r) {
        EXPECT_GE(d.getStarUpScore(r), d.getStarUpScore(r - 1)) << r;
        EXPECT_GT(d.getStarScoreAdd(r), d.getStarScoreAdd(r - 1)) << r;
        EXPECT_GT(d.getStarUpNum(r), 0) << r;
        EXPECT_TRUE(d.getStarUpType(r) == 0 || d.getStarUpType(r) == 1) << r;
    }
    // Every new look (levels 5, 10, ...) brings a higher factor.
    for (int r = 5; r <= 30; r += 5) EXPECT_GT(d.getStarUpScore(r), d.getStarUpScore(r - 1)) << r;
}

TEST_F(GameDataTest, DailyRewardsFollowTheClaimRules) {
    GAMEDATA& d = data();
    // Diamonds are paid only on day 1 and through row 8; day 7 pays coins.
    EXPECT_NE(d.getDailyLandType(1), 0);
    for (int day = 2; day <= 7; ++day) EXPECT_EQ(d.getDailyLandType(day), 0) << day;
    for (int row = 1; row <= 8; ++row) EXPECT_GT(d.getDailyLandNum(row), 0) << row;
}

TEST_F(GameDataTest, PricesAndStakesAreUsable) {
    GAMEDATA& d = data();
    for (int r = 1; r <= 9; ++r) {
        EXPECT_GT(d.getPropUseUpNum(r), 0) << r;
        EXPECT_GE(d.getPropCondition(r), 1) << r;
        EXPECT_LE(d.getPropCondition(r), 30) << r;
        EXPECT_GT(d.getStoreGoodsNum(r), 0) << r;
    }
    // The hint (row 10) is sold for coins, which every mode but classic earns.
    EXPECT_EQ(d.getPropUseUpType(10), 0);
    EXPECT_GT(d.getPropUseUpNum(10), 0);
    EXPECT_LE(d.getPropUseUpNum(10), d.getCoin());
    // Props 2-5 are bought with diamonds, the bomb with coins.
    EXPECT_EQ(d.getPropUseUpType(1), 0);
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(d.getPropUseUpType(r), 1) << r;
    for (int r = 1; r <= 5; ++r) {
        EXPECT_GT(d.getPkReward(r), d.getPkDepleteNum(r)) << r;
        EXPECT_GE(d.getPkStarTimes(r), 0) << r;
    }
    // The cheapest stake is within reach of a new player's coins.
    EXPECT_LE(d.getPkDepleteNum(1), d.getCoin());
    for (int r = 1; r <= 44; ++r) {
        EXPECT_GT(d.getTaskCondition(r), 0) << r;
        EXPECT_GT(d.getTaskNum(r), 0) << r;
    }
}

}  // namespace
