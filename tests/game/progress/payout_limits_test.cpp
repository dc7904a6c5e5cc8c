// Every pay-out of coins, diamonds and stamina goes through the record's grant: a balance at the
// top of the int range stays there instead of wrapping to a negative number.

#include <climits>
#include <functional>
#include <string>

#include "game/frontend/menu_layer.h"
#include "game/progress/daily_reward.h"
#include "game/progress/settlement_rules.h"
#include "game/progress/store_grant.h"
#include "../frontend/menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;
using frontend_test::kToday;

class PayoutLimitsTest : public FrontEndTest {};

// Inputs: a pay-out, each balance one below the int maximum. Expected: no balance below where
// it started, and none past the maximum.
TEST_F(PayoutLimitsTest, PayoutsStopAtTheLargestBalance) {
    const struct {
        const char* name;
        std::function<void()> pay;
    } cases[] = {
        {"daily claim, day 7", [this] {
             data().setDailyLandTime(kToday - 1);
             data().setDailyRewardNum(7);
             claimDailyReward(false);
         }},
        {"daily claim, day 1", [this] {
             data().setDailyLandTime(kToday - 1);
             data().setDailyRewardNum(1);
             claimDailyReward(false);
         }},
        {"level settlement with a level up", [this] {
             data().m_gameMode = GameMode::Level;
             data().m_levelScore = 90000;
             data().setCurLevel(20);
             data().setFirstExp(1);
             data().setExp(data().getExpByLv(2) - 1);
             settleGame();
         }},
        {"time settlement", [this] {
             data().m_gameMode = GameMode::Time;
             data().m_timeScore = 2000000000;
             data().m_luckyCoinPercent = 100;
             settleGame();
         }},
        {"title package", [this] {
             MenuLayer* menu = bootToTitle();
             menu->buyPackageSuccess(17);
         }},
        {"store, each resource", [] {
             for (int row : {3, 6, 9}) grantStoreGoods(row);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data().setCoin(INT_MAX - 1);
        data().setDiamond(INT_MAX - 1);
        data().setPhysical(INT_MAX - 1);
        c.pay();
        for (int held : {data().getCoin(), data().getDiamond(), data().getPhysical()}) {
            EXPECT_GE(held, INT_MAX - 1);
        }
    }
}

}  // namespace
