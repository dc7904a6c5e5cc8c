// The time-prop panel: a fresh start at each opening, stock before price, exact refunds, three
// choices at most, shortages, locks, the lucky box, the back button and the hub's entries.

#include "game/play/time_prop_layer.h"

#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/main_layer_screens.h"
#include "game/play/time_prop_screens.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_labels.h"
#include "time_world.h"

namespace {

using time_test::TimeTest;

// The fixture starts in time mode with 1000 coins and 10 diamonds, and the tests drive the panel
// as a player would, by tapping nodes found by name. They then compare three places that have to
// agree: the player's data, the panel's own record of choices, and the pictures and labels in the
// scene. With the default table prop 1 costs 100 coins and props 2 to 5 cost 3, 3, 4 and 5
// diamonds. Purses and stock are set before open(), and a press needs a panel in the running
// scene. Some of the panel's state is static and outlives a panel, so several tests check what
// remains after one is removed.
class TimePropTest : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        data().m_gameMode = GameMode::Time;
        data().setCoin(1000);
        data().setDiamond(10);
    }
    GAMEDATA& data() { return *GAMEDATA::getInstance(); }
    // The frame after addChild lets the panel enter the scene before a test looks at it or taps
    // it. The scene holds the panel, so the returned pointer is good only until the panel is
    // removed.
    TimePropLayer* open() {
        TimePropLayer* panel = TimePropLayer::create();
        scene->addChild(panel);
        frames(1);
        return panel;
    }
    void press(int n) { tapNode("propButton" + std::to_string(n)); }
    // Slots are numbered from 1 by position, not by prop. The slot must exist, because front() is
    // taken without a check.
    sf::Node* slot(TimePropLayer* panel, int k) const {
        return sftest::findNodes(panel, [k](sf::Node* n) { return n->getName() == "propSlot" + std::to_string(k); }).front();
    }
    std::string countText(TimePropLayer* panel, int n) const {
        const auto found = sftest::findNodes(panel->getPropButton(n), [](sf::Node* c) { return c->getName() == "propCount"; });
        return found.empty() ? "<none>" : static_cast<sf::Label*>(found.front())->getString();
    }
    long flushes() { return data().store().flushCount(); }
};

TEST_F(TimePropTest, EachOpeningStartsWithNothingChosenAndNoLuckyBonus) {
    // These are leftovers of an earlier game. Without them the zeros below would hold even if
    // opening the panel reset nothing.
    data().m_timeProp1 = data().m_timeProp4 = 1;
    data().m_scoreAddPercent = 10;
    data().m_timePropCount = 2;
    data().m_luckyScorePercent = 9;
    data().m_luckyCoinPercent = 6;
    data().m_luckySuperBomb = 1;
    TimePropLayer::selectedPropCount = 2;
    TimePropLayer* panel = open();
    EXPECT_EQ(data().m_timeProp1 + data().m_timeProp2 + data().m_timeProp3 + data().m_timeProp4, 0);
    EXPECT_EQ(data().m_scoreAddPercent, 0);
    EXPECT_EQ(data().m_timePropCount, 0);
    EXPECT_EQ(data().m_luckyScorePercent + data().m_luckyCoinPercent + data().m_luckySuperBomb, 0);
    EXPECT_EQ(TimePropLayer::selectedPropCount, 0);
    EXPECT_EQ(panel->getChosenCount(), 0);
    EXPECT_EQ(labelText("propCoin"), "1000");
    EXPECT_EQ(node("infoPicture")["texture"], "MainUi/TimeProp/selitem_txt_null.png");
}

TEST_F(TimePropTest, StockIsTakenFirstAndComesBackWhenTheChoiceIsTakenBack) {
    // Two in stock and 10 diamonds: either could cover prop 2, so the press shows which is used
    // first. Stock goes from 2 to 1 and the diamonds stay at 10.
    data().setMagicNum(2);
    TimePropLayer* panel = open();
    press(2);
    EXPECT_EQ(data().getMagicNum(), 1);
    EXPECT_EQ(data().getDiamond(), 10);
    EXPECT_EQ(countText(panel, 2), "1");
    EXPECT_EQ(data().m_timeProp2, 1);
    EXPECT_EQ(data().m_timePropCount, 1);
    EXPECT_EQ(TimePropLayer::selectedPropCount, 1);
    // The icon in a slot carries the tag 100 plus the prop number, so 102 is prop 2, here in the
    // first slot.
    EXPECT_NE(slot(panel, 1)->getChildByTag(102), nullptr);
    EXPECT_EQ(node("infoPicture")["texture"], "MainUi/TimeProp/selitem_txt2.png");
    press(2);
    EXPECT_EQ(data().getMagicNum(), 2);
    EXPECT_EQ(countText(panel, 2), "2");
    EXPECT_EQ(data().m_timeProp2, 0);
    EXPECT_EQ(data().m_timePropCount, 0);
    EXPECT_EQ(TimePropLayer::selectedPropCount, 0);
    EXPECT_EQ(slot(panel, 1)->getChildByTag(102), nullptr);
    EXPECT_EQ(node("infoPicture")["texture"], "MainUi/TimeProp/selitem_txt_null.png");
}

TEST_F(TimePropTest, APriceIsPaidWithItsTaskProgressInOneWriteAndRefundedTheSameWay) {
    // Inputs: prop (table: 1 coins 100, 3 diamonds 3, 5 diamonds 5). Expected: the currency it
    // costs, the task counter it advances, and the field it sets.
    struct Case {
        int prop;
        bool diamonds;
        int price;
        int task;
    };
    const Case cases[] = {{1, false, 100, 33}, {3, true, 3, 37}, {5, true, 5, 37}};
    for (const Case& c : cases) {
        TimePropLayer* panel = open();
        // Read after open(), so that writes made by the opening are not counted. Exactly one flush
        // for the press means that the price and the task counter reach the save together.
        const long before = flushes();
        press(c.prop);
        EXPECT_EQ(flushes() - before, 1) << c.prop;
        // Prop 3 leaves 10 - 3 = 7 diamonds and prop 1 leaves 1000 - 100 = 900 coins.
        EXPECT_EQ(c.diamonds ? data().getDiamond() : data().getCoin(), (c.diamonds ? 10 : 1000) - c.price) << c.prop;
        EXPECT_EQ(data().getEveryTaskPro(c.task), 1) << c.prop;
        // Prop 5 sets a percentage of 10, while props 1 and 3 set a flag to 1. Only one of the two
        // flags can be set here, so their sum serves for both.
        EXPECT_EQ(c.prop == 5 ? data().m_scoreAddPercent : data().m_timeProp1 + data().m_timeProp3, c.prop == 5 ? 10 : 1);
        if (!c.diamonds) EXPECT_EQ(labelText("propCoin"), "900");
        press(c.prop);
        // Both purses are checked whichever one paid, so a refund in the wrong currency shows up
        // as well.
        EXPECT_EQ(data().getDiamond(), 10) << c.prop;
        EXPECT_EQ(data().getCoin(), 1000) << c.prop;
        EXPECT_EQ(data().getEveryTaskPro(c.task), 0) << c.prop;
        EXPECT_EQ(data().m_scoreAddPercent + data().m_timeProp1 + data().m_timeProp3, 0) << c.prop;
        // tapNode takes the first node with a matching name, so the old panel has to go before the
        // next case opens its own.
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TimePropTest, EachChoiceGivesBackExactlyWhatItCostWhateverWasChosenBetween) {
    // Prop 3 comes from stock and prop 2 is bought, although both are priced at 3 diamonds. A
    // refund worked out from the table or from the latest choice would mix them up.
    data().setBackTimeNum(1);
    TimePropLayer* panel = open();
    press(3);  // from stock
    press(2);  // 3 diamonds
    press(1);  // 100 coins
    EXPECT_EQ(data().getBackTimeNum(), 0);
    EXPECT_EQ(data().getDiamond(), 7);
    EXPECT_EQ(data().getCoin(), 900);
    // The first choice is taken back first, out of order. It has to return to stock and leave the
    // diamonds at 7.
    press(3);
    EXPECT_EQ(data().getBackTimeNum(), 1);
    EXPECT_EQ(data().getDiamond(), 7);
    EXPECT_EQ(data().getCoin(), 900);
    press(2);
    EXPECT_EQ(data().getDiamond(), 10);
    // A bought prop comes back as currency. If it went to stock as well, choosing and taking back
    // would create free props.
    EXPECT_EQ(data().getMagicNum(), 0);
    press(1);
    EXPECT_EQ(data().getCoin(), 1000);
    EXPECT_EQ(data().getBombNum(), 0);
    EXPECT_EQ(panel->getChosenCount(), 0);
    EXPECT_EQ(data().getEveryTaskPro(33) + data().getEveryTaskPro(37), 0);
}

TEST_F(TimePropTest, AFourthChoiceDoesNothingAndTakingOneBackFreesItsSlot) {
    // With 100 diamonds a shortage cannot be the reason why the fourth press is refused. Props 2
    // and 3 cost 3 each, which leaves 94.
    data().setDiamond(100);
    TimePropLayer* panel = open();
    press(1);
    press(2);
    press(3);
    press(4);
    EXPECT_FALSE(panel->isChosen(4));
    EXPECT_EQ(data().getDiamond(), 94);
    EXPECT_EQ(data().m_timeProp4, 0);
    EXPECT_EQ(data().m_timePropCount, 3);
    press(2);
    press(4);
    EXPECT_TRUE(panel->isChosen(4));
    // Prop 4 takes slot 2, which prop 2 has just left. The icons of props 1 and 3 stay where they
    // were instead of closing up.
    EXPECT_NE(slot(panel, 2)->getChildByTag(104), nullptr);
    EXPECT_NE(slot(panel, 1)->getChildByTag(101), nullptr);
    EXPECT_NE(slot(panel, 3)->getChildByTag(103), nullptr);
    EXPECT_EQ(data().m_timePropCount, 3);
    EXPECT_EQ(TimePropLayer::selectedPropCount, 3);
}

TEST_F(TimePropTest, AShortageOpensTheMatchingStoreAndChangesNothingElse) {
    // Inputs: prop and purse. Expected: the store that opens.
    struct Case {
        int prop;
        int coins;
        int diamonds;
        bool diamondStore;
    };
    // Each purse is one short of the price, 2 against 3 diamonds and 99 against 100 coins, while
    // the other currency is plentiful.
    const Case cases[] = {{2, 1000, 2, true}, {1, 99, 10, false}};
    for (const Case& c : cases) {
        data().setCoin(c.coins);
        data().setDiamond(c.diamonds);
        TimePropLayer* panel = open();
        press(c.prop);
        EXPECT_FALSE(panel->isChosen(c.prop));
        EXPECT_EQ(data().getCoin(), c.coins);
        EXPECT_EQ(data().getDiamond(), c.diamonds);
        EXPECT_EQ(data().m_timePropCount, 0);
        EXPECT_EQ(data().getEveryTaskPro(33) + data().getEveryTaskPro(37), 0);
        const auto diamondStores = sftest::findAll<StoreDiamond>(panel);
        const auto coinStores = sftest::findAll<StoreCoin>(panel);
        // One store in total rules out both opening together. The ASSERT also guards the front()
        // call below, which needs a store in the expected list.
        ASSERT_EQ(diamondStores.size() + coinStores.size(), 1u) << c.prop;
        EXPECT_EQ(diamondStores.size(), c.diamondStore ? 1u : 0u);
        sf::Node* store = c.diamondStore ? static_cast<sf::Node*>(diamondStores.front()) : coinStores.front();
        EXPECT_EQ(store->getLocalZOrder(), 1000);
        const std::string tip = getWord(c.diamondStore ? "diamond" : "coin");
        // The message is looked for from the whole screen, since it need not be a child of the
        // panel.
        sf::Node* screen = sftest::screenOf(panel);
        EXPECT_FALSE(sftest::findNodes(screen, [&tip](sf::Node* n) {
                         auto* label = dynamic_cast<sf::Label*>(n);
                         return label != nullptr && label->getString() == tip;
                     }).empty());
        panel->removeFromParentAndCleanup(true);
        frames(1);
    }
}

TEST_F(TimePropTest, ALockedPropIgnoresTouchesUntilUnlocked) {
    setTimeProps({{0, 100, 1}, {1, 3, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 12}});
    // With one in stock, and diamonds enough for the price of 5, only the lock can stop the press
    // on prop 5.
    data().setScoreAddNum(1);
    TimePropLayer* panel = open();
    EXPECT_FALSE(data().getTimePropLock(5));
    EXPECT_TRUE(data().getTimePropLock(1));
    // The lock's tag is 2020 plus the prop number, so 2025 belongs to prop 5 and 2024 to prop 4.
    EXPECT_NE(panel->getPropButton(5)->getChildByTag(2025), nullptr);
    EXPECT_EQ(labelText("propLevel"), "Lv.12");
    press(5);
    EXPECT_FALSE(panel->isChosen(5));
    EXPECT_EQ(data().getScoreAddNum(), 1);

    // This opens the lock without the player having reached level 12, and the panel already on
    // screen has to follow.
    panel->clearPropLock();
    EXPECT_EQ(panel->getPropButton(5)->getChildByTag(2025), nullptr);
    EXPECT_TRUE(data().getTimePropLock(5));
    press(5);
    EXPECT_TRUE(panel->isChosen(5));
    EXPECT_EQ(data().m_scoreAddPercent, 10);

    // Reaching the level unlocks it at the next opening.
    panel->removeFromParentAndCleanup(true);
    setTimeProps({{0, 100, 1}, {1, 3, 1}, {1, 3, 1}, {1, 4, 9}, {1, 5, 12}});
    // The player's level equals the 9 that the new table asks for prop 4, so an exact match has to
    // count as reached.
    data().setPersonLv(9);
    TimePropLayer* later = open();
    EXPECT_TRUE(data().getTimePropLock(4));
    EXPECT_EQ(later->getPropButton(4)->getChildByTag(2024), nullptr);
}

TEST_F(TimePropTest, TheLuckyBoxIsPaidOnceAndGivesOneBonus) {
    // The box costs 5, so 12 diamonds would pay for it twice. Ending at 7 and not 2 shows that the
    // second tap is refused because the box is already open.
    data().setDiamond(12);
    TimePropLayer* panel = open();
    tapNode("luckyButton");
    tapNode("luckyButton");
    EXPECT_EQ(data().getDiamond(), 7);
    EXPECT_TRUE(panel->isBoxOpened());
    seconds(0.4);
    tap(0.0f, 0.0f);
    EXPECT_EQ(data().getDiamond(), 7);
    // Which bonus comes out is not fixed, so the test counts the kinds that were set, and the
    // ranges below are checked only for the kind that was drawn.
    const int bonuses = (data().m_luckySuperBomb == 1 ? 1 : 0) + (data().m_luckyCoinPercent > 0 ? 1 : 0) +
                        (data().m_luckyScorePercent > 0 ? 1 : 0);
    EXPECT_EQ(bonuses, 1);
    if (data().m_luckyCoinPercent > 0) {
        EXPECT_GE(data().m_luckyCoinPercent, 4);
        EXPECT_LE(data().m_luckyCoinPercent, 8);
    }
    if (data().m_luckyScorePercent > 0) {
        EXPECT_GE(data().m_luckyScorePercent, 4);
        EXPECT_LE(data().m_luckyScorePercent, 13);
    }
    EXPECT_FALSE(node("luckyResult").is_null());
    EXPECT_TRUE(node("luckyBox").is_null());

    // The hub's new box for the next game: the super-bomb and coin bonuses start again.
    panel->createRandProp();
    EXPECT_EQ(data().m_luckySuperBomb + data().m_luckyCoinPercent, 0);
    EXPECT_FALSE(panel->isBoxOpened());
    EXPECT_TRUE(node("luckyResult").is_null());
    // Building a new box must not add a second back menu to the panel.
    EXPECT_EQ(countNodes("backMenu"), 1);
}

TEST_F(TimePropTest, TheLuckyBoxWithTooFewDiamondsOpensTheDiamondStore) {
    // One diamond below the price of 5.
    data().setDiamond(4);
    TimePropLayer* panel = open();
    tapNode("luckyButton");
    EXPECT_EQ(data().getDiamond(), 4);
    EXPECT_FALSE(panel->isBoxOpened());
    EXPECT_EQ(sftest::findAll<StoreDiamond>(panel).size(), 1u);
    EXPECT_FALSE(node("luckyBox").is_null());
}

TEST_F(TimePropTest, LeavingThroughBackGivesEveryChoiceBack) {
    // The three choices cover each way of paying: prop 1 with coins, prop 2 with diamonds and prop
    // 4 from stock.
    data().setBlackHoleNum(1);
    open();
    press(1);
    press(2);
    press(4);
    EXPECT_EQ(data().getCoin(), 900);
    tapNode("backButton");
    EXPECT_EQ(data().getCoin(), 1000);
    EXPECT_EQ(data().getDiamond(), 10);
    EXPECT_EQ(data().getBlackHoleNum(), 1);
    EXPECT_EQ(data().m_timePropCount, 0);
    EXPECT_EQ(TimePropLayer::selectedPropCount, 0);
    EXPECT_TRUE(node("propPopup").is_null());
    // These static pointers refer to nodes of the panel. They have to be null once it is gone, or
    // later code would write to freed nodes.
    EXPECT_EQ(TimePropLayer::m_btnBg, nullptr);
    EXPECT_EQ(TimePropLayer::m_timePropCoin, nullptr);
    EXPECT_EQ(TimePropLayer::bombLbl, nullptr);
}

TEST_F(TimePropTest, TheHubReachesThePanelThroughItsScreens) {
    HubScreens screens;
    installTimePropScreen(screens);
    sf::Node* made = screens.timeProp();
    auto* panel = dynamic_cast<TimePropLayer*>(made);
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel);
    frames(1);
    press(1);
    EXPECT_EQ(screens.selectedPropCount(), 1);
    // The call returns a reference, so assigning through it changes the panel's own static count.
    // The hub relies on this to reset the count.
    screens.selectedPropCount() = 0;
    EXPECT_EQ(TimePropLayer::selectedPropCount, 0);
    screens.isShowPackage() = false;
    EXPECT_FALSE(TimePropLayer::isShowPackage);
    // The static outlives this test, so it is set back to true for whatever runs next.
    TimePropLayer::isShowPackage = true;
    // The number is shown as given: the purse holds 900 after the press, yet the label reads 7788.
    screens.showPropCoins(7788);
    EXPECT_EQ(labelText("propCoin"), "7788");
    // A coin store's grant rewrites the label too.
    data().setCoin(4321);
    StoreLabels::refresh(StoreLabels::Kind::Coin);
    EXPECT_EQ(labelText("propCoin"), "4321");
    // An empty purse must not keep the new box from being shown.
    data().setDiamond(0);
    screens.createRandProp(panel);
    EXPECT_FALSE(node("luckyBox").is_null());
}

TEST_F(TimePropTest, AnOldPanelGoingAwayLeavesTheNewPanelsLabelsAlone) {
    // The extra reference keeps the old panel alive after its removal, so that it is destroyed
    // only after the new panel has set the static pointers. Clearing them unconditionally at that
    // point would wipe the new panel's labels.
    sf::RefPtr<TimePropLayer> old(open());
    old->removeFromParentAndCleanup(true);
    TimePropLayer* fresh = open();
    old = nullptr;
    frames(1);
    ASSERT_NE(TimePropLayer::m_timePropCoin, nullptr);
    ASSERT_NE(TimePropLayer::m_btnBg, nullptr);
    // The count sits in its dark well on the new panel's first button.
    ASSERT_NE(TimePropLayer::bombLbl->getParent(), nullptr);
    EXPECT_EQ(TimePropLayer::bombLbl->getParent()->getParent(), fresh->getPropButton(1));
    // No newer panel has taken over this time, so the pointers must be cleared.
    fresh->removeFromParentAndCleanup(true);
    frames(1);
    EXPECT_EQ(TimePropLayer::m_timePropCoin, nullptr);
    EXPECT_EQ(TimePropLayer::scoreAddLbl, nullptr);
}

}  // namespace
