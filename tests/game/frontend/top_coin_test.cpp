#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/frontend/stamina.h"
#include "game/frontend/top_coin.h"
#include "game/play/timer_label.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_physical.h"

namespace {

using sftest::UiTest;

constexpr double kMinute = 60.0;

class TopCoinTest : public UiTest {
protected:
    static int icons(TopCoin* bar) {
        return static_cast<int>(sftest::findAll<sf::Sprite>(bar->getLifeStars()).size());
    }
    static std::string extra(TopCoin* bar) {
        std::vector<sf::Label*> labels = sftest::findAll<sf::Label>(bar->getLifeStars());
        return labels.empty() ? "" : labels.front()->getString();
    }
    static std::string countdown(TopCoin* bar) { return bar->getLifeTimer()->getLabel()->getString(); }
    // The countdown's text in seconds ("MM:SS").
    static long shownSeconds(TopCoin* bar) {
        const std::string text = countdown(bar);
        const std::size_t colon = text.find(':');
        return std::stol(text.substr(0, colon)) * 60 + std::stol(text.substr(colon + 1));
    }
    // Wall clock and frames advance together, a second at a time, as on a device.
    void live(int secs) {
        for (int i = 0; i < secs; ++i) {
            moveClock(1.0);
            seconds(1.0);
        }
    }
    // The "+" button of the pill that holds label (or the stamina pill).
    static sf::MenuItem* plusOf(sf::Node* pill) { return sftest::findAll<sf::MenuItem>(pill).front(); }
};

// Inputs: stamina and interval start. Expected: icons, "+N" above the cap, countdown shown and its
// text.
TEST_F(TopCoinTest, StaminaDisplay) {
    const struct {
        int physical;
        double startAgo;
        int icons;
        const char* extra;
        bool counting;
        const char* countdown;
    } cases[] = {
        {5, 0.0, 5, "", false, nullptr},
        {8, 0.0, 5, "+3", false, nullptr},
        {2, 40 * kMinute, 3, "", true, "20:00"},
        {3, 95 * kMinute, 5, "", false, nullptr},
        {0, 0.0, 0, "", true, "30:00"},
    };
    for (const auto& c : cases) {
        data().setPhysical(c.physical);
        setRegenStartAgo(c.startAgo);
        TopCoin* bar = makeBar(2);
        const std::string where = "stamina " + std::to_string(c.physical);
        EXPECT_EQ(icons(bar), c.icons) << where;
        EXPECT_EQ(extra(bar), c.extra) << where;
        EXPECT_EQ(bar->getLifeTimer()->isVisible(), c.counting) << where;
        EXPECT_EQ(bar->getLifeTimer()->isCounting(), c.counting) << where;
        if (c.countdown) {
            EXPECT_EQ(countdown(bar), c.countdown) << where;
        }
        bar->removeFromParent();
    }
}

TEST_F(TopCoinTest, IconsOverlapByFourUnits) {
    data().setPhysical(3);
    setRegenStartAgo(0.0);
    TopCoin* bar = makeBar(2);
    std::vector<sf::Sprite*> stars = sftest::findAll<sf::Sprite>(bar->getLifeStars());
    ASSERT_EQ(stars.size(), 3u);
    const float step = stars[0]->getContentSize().width - 4.0f;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(stars[i]->getPosition(), sf::Vec2(static_cast<float>(i) * step, 20.0f));
}

// Inputs: variant. Expected: which counts the bar shows, capped at 999999.
TEST_F(TopCoinTest, VariantsAndCappedCounts) {
    data().setDiamond(1234567);
    data().setCoin(4321);
    const struct {
        int variant;
        bool coins;
        bool stamina;
    } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        TopCoin* bar = makeBar(c.variant);
        ASSERT_NE(bar->getDiamondLabel(), nullptr);
        EXPECT_EQ(bar->getDiamondLabel()->getString(), "999999") << "variant " << c.variant;
        EXPECT_EQ(bar->getCoinLabel() != nullptr, c.coins) << "variant " << c.variant;
        EXPECT_EQ(bar->getLifeBg() != nullptr, c.stamina) << "variant " << c.variant;
        if (c.coins) {
            EXPECT_EQ(bar->getCoinLabel()->getString(), "4321");
        }
        bar->removeFromParent();
    }
    TopCoin* bar = makeBar(1);
    data().setDiamond(12);
    data().setCoin(3000000);
    bar->refreshCoin();
    EXPECT_EQ(bar->getDiamondLabel()->getString(), "12");
    EXPECT_EQ(bar->getCoinLabel()->getString(), "999999");
}

TEST_F(TopCoinTest, CountdownEndGivesThePointFromTheStoredStart) {
    data().setPhysical(3);
    setRegenStartAgo(30 * kMinute - 2.0);
    TopCoin* bar = makeBar(2);
    EXPECT_EQ(countdown(bar), "00:02");
    live(2);
    EXPECT_EQ(data().getPhysical(), 4);
    EXPECT_EQ(icons(bar), 4);
    EXPECT_NEAR(static_cast<double>(shownSeconds(bar)), 1800, 1);
    EXPECT_EQ(nowMs() - Stamina::regenStart(), 0);

    // The last point up to the cap: the countdown goes away.
    setRegenStartAgo(30 * kMinute - 1.0);
    bar->startDownTime(false);
    live(1);
    EXPECT_EQ(data().getPhysical(), 5);
    EXPECT_EQ(icons(bar), 5);
    EXPECT_FALSE(bar->getLifeTimer()->isVisible());
    EXPECT_FALSE(bar->getLifeTimer()->isCounting());
}

// Frames that run ahead of the wall clock (a stall, a fast headless run) give nothing early.
TEST_F(TopCoinTest, CountdownEndBeforeTheWallClockGivesNothing) {
    data().setPhysical(2);
    setRegenStartAgo(30 * kMinute - 3.0);
    TopCoin* bar = makeBar(2);
    seconds(3.0);
    EXPECT_EQ(data().getPhysical(), 2);
    EXPECT_EQ(countdown(bar), "00:03");
    EXPECT_TRUE(bar->getLifeTimer()->isCounting());
}

// The wall clock moves while the bar is shown (the app was in the background, or the clock was
// changed): within a second the bar catches up, forward or back.
TEST_F(TopCoinTest, WallClockJumpsAreCaughtUp) {
    data().setPhysical(1);
    setRegenStartAgo(0.0);
    TopCoin* bar = makeBar(2);
    push(sf::InputEvent::of(sf::InputEvent::Type::Background));
    frames(1);
    moveClock(65 * kMinute);
    push(sf::InputEvent::of(sf::InputEvent::Type::Foreground));
    seconds(1.1);
    EXPECT_EQ(data().getPhysical(), 3);
    EXPECT_EQ(icons(bar), 3);
    EXPECT_NEAR(static_cast<double>(shownSeconds(bar)), 25 * 60, 1);

    moveClock(-2 * 60 * kMinute);
    seconds(1.0);
    EXPECT_EQ(data().getPhysical(), 3) << "a clock set back gains nothing";
    EXPECT_EQ(nowMs() - Stamina::regenStart(), 0) << "and starts a full interval";
    EXPECT_NEAR(static_cast<double>(shownSeconds(bar)), 1800, 1);
}

// A screen spends a point while the bar shows a full count: the refresh starts the countdown.
TEST_F(TopCoinTest, SpendWhileShownStartsTheCountdown) {
    TopCoin* bar = makeBar(2);
    ASSERT_FALSE(bar->getLifeTimer()->isCounting());
    ASSERT_TRUE(Stamina::spend(1));
    bar->refreshPhysical();
    EXPECT_EQ(icons(bar), 4);
    EXPECT_TRUE(bar->getLifeTimer()->isVisible());
    EXPECT_TRUE(bar->getLifeTimer()->isCounting());
    EXPECT_EQ(countdown(bar), "30:00");
    live(3);
    EXPECT_EQ(countdown(bar), "29:57");
}

TEST_F(TopCoinTest, PlusButtonsOpenTheirStoresOnTheBar) {
    TopCoin* coinBar = makeBar(1);
    tapNode(plusOf(coinBar->getCoinLabel()->getParent()));
    ASSERT_EQ(sftest::findAll<StoreCoin>(coinBar).size(), 1u);
    EXPECT_EQ(sftest::findAll<StoreCoin>(coinBar).front()->getLocalZOrder(), 1000);
    EXPECT_EQ(StoreCoin::m_coinLayer, coinBar);
    sftest::findAll<StoreCoin>(coinBar).front()->close();
    frames(1);

    tapNode(plusOf(coinBar->getDiamondLabel()->getParent()));
    ASSERT_EQ(sftest::findAll<StoreDiamond>(coinBar).size(), 1u);
    EXPECT_EQ(StoreDiamond::m_coinDiamondLayer, coinBar);
    EXPECT_NE(std::find(playedEffects().begin(), playedEffects().end(), "Music/button.ogg"), playedEffects().end());

    TopCoin* lifeBar = makeBar(2);
    lifeBar->buyPhysical();
    ASSERT_EQ(sftest::findAll<StorePhysical>(lifeBar).size(), 1u);
    EXPECT_EQ(StorePhysical::m_physicalCoinLayer, lifeBar);

    // The bars go away with their screen: no store keeps pointing at them.
    coinBar->removeFromParent();
    lifeBar->removeFromParent();
    frames(2);
    EXPECT_EQ(StoreDiamond::m_coinDiamondLayer, nullptr);
    EXPECT_EQ(StorePhysical::m_physicalCoinLayer, nullptr);
    EXPECT_EQ(StoreCoin::m_coinLayer, nullptr);
}

}  // namespace
