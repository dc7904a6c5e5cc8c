#include <string>

#include "common/ui_fixture.h"
#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "game/data/word_list.h"
#include "game/frontend/top_coin.h"
#include "game/progress/shortage.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_physical.h"

namespace {

using sftest::UiTest;

class ShortageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_bar = makeBar(1);
        m_screen = sf::Layer::create();
        scene->addChild(m_screen);
        data().setCoin(50);
        data().setDiamond(5);
        data().setPhysical(2);
    }

    // Whatever shows a store or a message over the screen: nothing else joins the scene.
    bool sceneShowsOnlyTheScreen() const { return scene->getChildrenCount() == 2; }

    TopCoin* m_bar = nullptr;
    sf::Layer* m_screen = nullptr;
};

struct Purse {
    Currency currency;
    const char* store;
    const char* word;
    TopCoin** slot;  // the bar the store refreshes after a purchase
};

const Purse kPurses[] = {
    {Currency::Coin, "StoreCoin", "coin", &StoreCoin::m_coinLayer},
    {Currency::Diamond, "StoreDiamond", "diamond", &StoreDiamond::m_coinDiamondLayer},
    {Currency::Physical, "StorePhysical", "physical", &StorePhysical::m_physicalCoinLayer},
};

// Inputs: each currency, a price at or below what is held. Expected: paid, nothing shown.
TEST_F(ShortageTest, PaysWhatIsHeld) {
    for (const Purse& p : kPurses) {
        SCOPED_TRACE(p.store);
        const int held = data().balance(p.currency);
        EXPECT_TRUE(payOrShowShortage(m_screen, m_bar, p.currency, 1));
        EXPECT_EQ(data().balance(p.currency), held - 1);
        // The whole balance is enough.
        EXPECT_TRUE(payOrShowShortage(m_screen, m_bar, p.currency, held - 1));
        EXPECT_EQ(data().balance(p.currency), 0);
        EXPECT_TRUE(sceneShowsOnlyTheScreen());
    }
}

// Inputs: each currency, a price one above what is held. Expected: nothing spent, the message
// of that currency over the store of that currency, both on the screen's scene, the store wired
// to the bar.
TEST_F(ShortageTest, AShortageShowsTheMessageAndTheMatchingStore) {
    for (const Purse& p : kPurses) {
        SCOPED_TRACE(p.store);
        const int coin = data().getCoin();
        const int diamond = data().getDiamond();
        const int physical = data().getPhysical();
        EXPECT_FALSE(payOrShowShortage(m_screen, m_bar, p.currency, data().balance(p.currency) + 1));
        EXPECT_EQ(data().getCoin(), coin);
        EXPECT_EQ(data().getDiamond(), diamond);
        EXPECT_EQ(data().getPhysical(), physical);

        sf::Node* store = scene->getChildByName(p.store);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getLocalZOrder(), 1000);
        EXPECT_EQ(*p.slot, m_bar);
        auto* message = dynamic_cast<sf::Label*>(scene->getChildByName("TextFloat"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), getWord(p.word));
        EXPECT_GT(message->getLocalZOrder(), store->getLocalZOrder());
        for (const Purse& other : kPurses) {
            if (other.store != p.store) EXPECT_EQ(scene->getChildByName(other.store), nullptr) << other.store;
        }

        // The next case starts on a clean scene: the store is closed, the message fades on its own.
        store->removeFromParent();
        seconds(1.0);
        ASSERT_TRUE(sceneShowsOnlyTheScreen());
    }
}

// Inputs: each currency, a site that spent elsewhere, and a bad (negative) price.
// Expected: the message and store without a spend; a negative price takes nothing and shows
// nothing.
TEST_F(ShortageTest, ShowsWithoutPayingAndRefusesANegativePrice) {
    for (const Purse& p : kPurses) {
        SCOPED_TRACE(p.store);
        const int held = data().balance(p.currency);
        EXPECT_FALSE(payOrShowShortage(m_screen, m_bar, p.currency, -1));
        EXPECT_EQ(data().balance(p.currency), held);
        EXPECT_TRUE(sceneShowsOnlyTheScreen());

        showShortageAndStore(m_screen, nullptr, p.currency);
        EXPECT_EQ(data().balance(p.currency), held);
        sf::Node* store = scene->getChildByName(p.store);
        ASSERT_NE(store, nullptr);
        EXPECT_NE(scene->getChildByName("TextFloat"), nullptr);
        // A store with no bar to refresh still opens.
        EXPECT_EQ(*p.slot, nullptr);
        store->removeFromParent();
        seconds(1.0);
    }
}

}  // namespace
