#include "game/progress/daily_reward.h"

#include <functional>
#include <vector>

#include "common/data_fixture.h"
#include "game/frontend/menu_layer.h"
#include "game/progress/daily_land_layer.h"
#include "../frontend/menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;
using frontend_test::kToday;

class DailyRewardTest : public FrontEndTest {
protected:
    // A claim as it is due on a new day, with the stored streak day.
    DailyClaim claimDay(int day, bool doubled) {
        data().setDailyLandTime(kToday - 1);
        data().setDailyRewardNum(day);
        return claimDailyReward(doubled);
    }
};

// Inputs: the streak day and whether the claim is doubled. Expected: coins and diamonds gained
// and the next day (shipped table: day 1 5 diamonds, days 2..6 200..600 coins, day 7 500 coins
// with 20 diamonds from row 8).
TEST_F(DailyRewardTest, EachDayPaysItsRowAndMovesTheCycleOn) {
    const struct {
        int day;
        bool doubled;
        int coins;
        int diamonds;
        int next;
    } cases[] = {
        {1, false, 0, 5, 2},      {1, true, 0, 10 - 20, 2},   {3, false, 300, 0, 4},   {3, true, 600, -20, 4},
        {6, false, 600, 0, 7},    {7, false, 1000, 20, 1},    {7, true, 2000, 0, 1},
        {0, false, 0, 5, 2},      {9, false, 0, 5, 2},  // outside 1..7: day 1
    };
    for (const auto& c : cases) {
        data().setCoin(1000);
        data().setDiamond(100);
        EXPECT_EQ(claimDay(c.day, c.doubled), DailyClaim::Granted) << c.day;
        EXPECT_EQ(data().getCoin(), 1000 + c.coins) << "day " << c.day << " doubled " << c.doubled;
        EXPECT_EQ(data().getDiamond(), 100 + c.diamonds) << "day " << c.day << " doubled " << c.doubled;
        EXPECT_EQ(data().getDailyRewardNum(), c.next) << c.day;
        EXPECT_EQ(data().getDailyLandTime(), kToday);
    }
}

TEST_F(DailyRewardTest, DoubledClaimWithNineteenDiamondsChangesNothing) {
    data().setDiamond(19);
    const int coins = data().getCoin();
    EXPECT_EQ(claimDay(3, true), DailyClaim::NotEnoughDiamonds);
    EXPECT_EQ(data().getDiamond(), 19);
    EXPECT_EQ(data().getCoin(), coins);
    EXPECT_EQ(data().getDailyRewardNum(), 3);
    EXPECT_EQ(data().getDailyLandTime(), kToday - 1);
}

TEST_F(DailyRewardTest, TodayIsClaimedOnceAcrossTapsAndRelaunches) {
    ASSERT_EQ(claimDay(2, false), DailyClaim::Granted);
    const int coins = data().getCoin();
    EXPECT_EQ(claimDailyReward(false), DailyClaim::AlreadyClaimed);
    relaunch();
    EXPECT_EQ(claimDailyReward(true), DailyClaim::AlreadyClaimed);
    EXPECT_EQ(data().getCoin(), coins);
    EXPECT_EQ(data().getDailyRewardNum(), 3);
}

TEST_F(DailyRewardTest, GrantAndClaimedMarkerReachTheSaveInOneFlush) {
    data().setDailyLandTime(kToday - 1);
    const long before = data().store().flushCount();
    claimDailyReward(true);
    EXPECT_EQ(data().store().flushCount(), before + 1);
}

TEST_F(DailyRewardTest, PopupShowsTheCycleAndClosesOnAClaim) {
    boot();
    MenuLayer* menu = g_pSceneMainMenu->getMenuLayer();
    DailyLandLayer* daily = find<DailyLandLayer>(menu);
    ASSERT_NE(daily, nullptr);
    // Day 1 is on offer and ticked; the other days are not.
    EXPECT_NE(findSprite(daily, "MainUi/DailyLand/red_bg.png"), nullptr);
    EXPECT_EQ(count<sf::Sprite>(daily) > 7, true);
    // The buttons come after the opening animation.
    seconds(0.6);
    const int diamonds = data().getDiamond();
    tap(140, 60);
    tap(140, 60);
    EXPECT_EQ(find<DailyLandLayer>(menu), nullptr);
    EXPECT_EQ(data().getDiamond(), diamonds + data().getDailyLandNum(1));
    EXPECT_EQ(data().getDailyRewardNum(), 2);
}

TEST_F(DailyRewardTest, ShortOfDiamondsTheDoubledButtonLeavesThePopupOpen) {
    data().setDiamond(5);
    boot();
    MenuLayer* menu = g_pSceneMainMenu->getMenuLayer();
    seconds(0.6);
    tap(340, 60);
    EXPECT_NE(find<DailyLandLayer>(menu), nullptr);
    EXPECT_EQ(data().getDiamond(), 5);
    EXPECT_EQ(data().getDailyLandTime(), 0);
}

// The pop-up opens no store on a shortage: its message must stay readable for a moment and lie
// where it hides none of the days' amounts.
TEST_F(DailyRewardTest, ShortageMessageStaysReadableClearOfTheDays) {
    data().setDiamond(5);
    boot();
    DailyLandLayer* daily = find<DailyLandLayer>(g_pSceneMainMenu->getMenuLayer());
    ASSERT_NE(daily, nullptr);
    seconds(0.6);
    tap(340, 60);
    tap(340, 60);  // a second tap replaces the message instead of stacking another
    std::vector<sf::Node*> tips;
    const std::function<void(sf::Node*)> collect = [&](sf::Node* n) {
        if (n->getName() == "TextFloat") tips.push_back(n);
        for (sf::Node* child : n->getChildren()) collect(child);
    };
    collect(g_pSceneMainMenu);  // floating messages live on the scene
    ASSERT_EQ(tips.size(), 1u);
    sf::Node* tip = tips.front();
    const sf::Rect words = tip->getScreenBox();
    const sf::Rect day7 = findSprite(daily, "MainUi/DailyLand/big_bg.png")->getScreenBox();
    const sf::Rect popup = daily->getPopup()->getScreenBox();
    EXPECT_LT(words.getMaxY() + 5.0f, day7.getMinY()) << "the message reaches the day-7 cell";
    EXPECT_GT(words.getMinY() - 5.0f, popup.getMinY()) << "the message leaves the pop-up";
    seconds(0.7);
    EXPECT_EQ(tip->getOpacity(), 255);
    seconds(1.0);
    tips.clear();
    collect(g_pSceneMainMenu);
    EXPECT_TRUE(tips.empty());
}

TEST_F(DailyRewardTest, TouchesBelowThePopupReachNothing) {
    boot();
    seconds(0.6);
    tap(440, 50);  // the sound switch lies under the popup
    EXPECT_EQ(data().getAudioSwitch(), 0);
}

}  // namespace
