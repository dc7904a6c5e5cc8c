/*
 * Opens the stamina, coin and diamond store popups and checks what a purchase does to the
 * balances, the bar, the buttons and the labels of screens underneath. Most cases open a store
 * over a bar, tap the buy button of a table row and compare the balance before and after. Expected
 * amounts come from getStoreGoodsNum, so a change to the table's amounts mostly needs no edit
 * here. Rows are numbered across the stores: 1 to 3 are stamina, 4 to 6 coins, 7 to 9 diamonds.
 * Two pieces of state outlive a single popup: the class-wide bar pointer of a store and the
 * StoreLabels registry.
 */
#include <climits>
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/frontend/top_coin.h"
#include "game/play/timer_label.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_grant.h"
#include "game/progress/store_labels.h"
#include "game/progress/store_physical.h"

namespace {

using sftest::UiTest;

class StoreTest : public UiTest {
protected:
    // The buy button of store table row `row`.
    static sf::Sprite* buyButton(StoreLayer* store, int row) {
        // The row tag and the picture must both match. "buy_btn" fits both buy_btn_normal.png and
        // buy_btn_click.png, so the button is also found while it is held down.
        for (sf::Sprite* s : sftest::findAll<sf::Sprite>(store)) {
            if (s->getTag() == row && s->getTexture() &&
                s->getTexture()->getPath().find("buy_btn") != std::string::npos) {
                return s;
            }
        }
        // buyPicture and the taps use the result unchecked, so they must ask only for a row that
        // the given store offers.
        return nullptr;
    }
    static std::string buyPicture(StoreLayer* store, int row) { return buyButton(store, row)->getTexture()->getPath(); }
    template <class Store>
    Store* openOn(TopCoin* bar) {
        // The bar is both the store's constructor argument and its parent, so it must not be null
        // here. Cases without a bar, or with one that goes away, create the store themselves and
        // add it to the scene.
        Store* store = Store::create(bar);
        bar->addChild(store, 1000);
        seconds(0.5);  // the panel has slid in
        return store;
    }
};

// Inputs: store table row. Expected: the resource it grants and by how much.
TEST_F(StoreTest, GrantsByRow) {
    // Rows 0 and 10 lie just outside the table's nine offers. Balances are read again for each
    // row, so earlier grants don't affect the differences.
    for (int row = 0; row <= 10; ++row) {
        const int physical = data().getPhysical();
        const int coin = data().getCoin();
        const int diamond = data().getDiamond();
        const StoreGoods goods = grantStoreGoods(row);
        // The amount is looked up only when something was granted; for None it stays 0, and all
        // three balances must then be unchanged.
        const int amount = goods == StoreGoods::None ? 0 : data().getStoreGoodsNum(row);
        EXPECT_EQ(goods, storeGoodsOfRow(row)) << "row " << row;
        EXPECT_EQ(data().getPhysical() - physical, goods == StoreGoods::Physical ? amount : 0) << "row " << row;
        EXPECT_EQ(data().getCoin() - coin, goods == StoreGoods::Coin ? amount : 0) << "row " << row;
        EXPECT_EQ(data().getDiamond() - diamond, goods == StoreGoods::Diamond ? amount : 0) << "row " << row;
        if (row >= 1 && row <= 9) {
            EXPECT_GT(amount, 0) << "row " << row;
        }
    }
    // The loop only shows that granting and storeGoodsOfRow agree with each other. These fixed
    // rows pin the mapping itself, with 6 and 7 on either side of the change from coins to
    // diamonds.
    EXPECT_EQ(storeGoodsOfRow(1), StoreGoods::Physical);
    EXPECT_EQ(storeGoodsOfRow(6), StoreGoods::Coin);
    EXPECT_EQ(storeGoodsOfRow(7), StoreGoods::Diamond);
}

// Inputs: a, b. Expected: the sum clamped to the int range, never wrapped.
TEST_F(StoreTest, AddsSaturate) {
    // INT_MAX + INT_MIN is -1 and fits, so an operand at the limit must not trigger the clamp by
    // itself; INT_MAX - 10 + 500 does not fit and stops at INT_MAX.
    const struct {
        int a, b, sum;
    } cases[] = {{1, 2, 3},          {INT_MAX, 1, INT_MAX}, {INT_MAX - 10, 500, INT_MAX},
                 {INT_MIN, -1, INT_MIN}, {-5, 5, 0},       {INT_MAX, INT_MIN, -1}};
    for (const auto& c : cases) EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;

    // The same clamp seen through a real grant. Only 10 coins fit below the limit, so row 6 has to
    // grant at least 10 for the balance to reach it.
    data().setCoin(INT_MAX - 10);
    grantStoreGoods(6);
    EXPECT_EQ(data().getCoin(), INT_MAX);
    data().setDiamond(INT_MAX);
    grantStoreGoods(9);
    EXPECT_EQ(data().getDiamond(), INT_MAX);
}

TEST_F(StoreTest, ConfirmingTheSecondCoinOfferPaysAndShowsItAtOnce) {
    data().setCoin(500);
    TopCoin* bar = makeBar(1);
    StoreCoin* store = openOn<StoreCoin>(bar);
    // Clearing after the store has opened leaves only the tap's own sounds in the list, which must
    // be exactly one purchase effect.
    audio().clearCalls();
    tapNode(buyButton(store, 5));
    EXPECT_EQ(data().getCoin(), 500 + data().getStoreGoodsNum(5));
    EXPECT_EQ(bar->getCoinLabel()->getString(), std::to_string(500 + data().getStoreGoodsNum(5)));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/buyProp.ogg"});
    EXPECT_EQ(buyPicture(store, 5), "MainUi/Store/buy_btn_normal.png");
    EXPECT_EQ(store->getParent(), bar) << "the popup stays open";
    // A second purchase from the same open popup must add to the first, which shows that the store
    // still takes input after a sale.
    tapNode(buyButton(store, 4));
    EXPECT_EQ(data().getCoin(), 500 + data().getStoreGoodsNum(5) + data().getStoreGoodsNum(4));
}

TEST_F(StoreTest, ReleasingOutsideGrantsNothingAndRestoresTheButton) {
    TopCoin* bar = makeBar(1);
    StoreDiamond* store = openOn<StoreDiamond>(bar);
    const int before = data().getDiamond();
    sf::Sprite* buy = buyButton(store, 8);
    const sf::Vec2 at = sftest::worldCentre(buy);
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, at));
    // The press gets a frame of its own so that the clicked picture can be seen before the release
    // puts the normal one back.
    frames(1);
    EXPECT_EQ(buyPicture(store, 8), "MainUi/Store/buy_btn_click.png");
    // The finger moves 200 units up before it lifts, so the press began on the button but ends off
    // it, and that must not count as a purchase.
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchMove, sf::Vec2(at.x, at.y + 200.0f)));
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, sf::Vec2(at.x, at.y + 200.0f)));
    frames(1);
    EXPECT_EQ(data().getDiamond(), before);
    EXPECT_EQ(buyPicture(store, 8), "MainUi/Store/buy_btn_normal.png");
}

TEST_F(StoreTest, StaminaAboveTheCapShowsFiveIconsAndTheRest) {
    data().setPhysical(4);
    setRegenStartAgo(60.0);
    TopCoin* bar = makeBar(2);
    StorePhysical* store = openOn<StorePhysical>(bar);
    tapNode(buyButton(store, 2));
    // The bar draws five icons at most and writes the surplus as text. If row 2 granted 10, the
    // total would be 14, shown as five icons and "+9".
    const int physical = 4 + data().getStoreGoodsNum(2);
    EXPECT_EQ(data().getPhysical(), physical);
    EXPECT_EQ(sftest::findAll<sf::Sprite>(bar->getLifeStars()).size(), 5u);
    std::vector<sf::Label*> extra = sftest::findAll<sf::Label>(bar->getLifeStars());
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra.front()->getString(), "+" + std::to_string(physical - 5));
    // Stamina started at 4, below the cap, with regeneration under way; once the purchase lifts it
    // past 5, the countdown has to disappear.
    EXPECT_FALSE(bar->getLifeTimer()->isVisible());
}

// Each store offers its own three rows with its own goods picture and title.
TEST_F(StoreTest, OffersAndPictures) {
    // Each create returns its own store type, so the lambdas convert the results to StoreLayer*
    // and one loop can serve all three.
    const struct {
        std::function<StoreLayer*(TopCoin*)> make;
        int firstRow;
        const char* title;
        int badges;
    } cases[] = {{[](TopCoin* b) { return StorePhysical::create(b); }, 1, "MainUi/Store/phsical_title.png", 0},
                 {[](TopCoin* b) { return StoreCoin::create(b); }, 4, "MainUi/Store/coin_title.png", 0},
                 {[](TopCoin* b) { return StoreDiamond::create(b); }, 7, "MainUi/Store/diamond_title.png", 2}};
    TopCoin* bar = makeBar(1);
    for (const auto& c : cases) {
        StoreLayer* store = c.make(bar);
        bar->addChild(store, 1000);
        int titles = 0;
        int badges = 0;
        for (sf::Sprite* s : sftest::findAll<sf::Sprite>(store)) {
            if (!s->getTexture()) continue;
            titles += s->getTexture()->getPath() == c.title;
            // Badges are recognised by a picture path containing "_word.png"; the buy_word
            // pictures match that too and are excluded. Only the diamond store is expected to have
            // any, namely two.
            badges += s->getTexture()->getPath().find("_word.png") != std::string::npos &&
                      s->getTexture()->getPath().find("buy_word") == std::string::npos;
        }
        EXPECT_EQ(titles, 1) << c.title;
        EXPECT_EQ(badges, c.badges) << c.title;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NE(buyButton(store, c.firstRow + k), nullptr) << c.title << " row " << c.firstRow + k;
        }
        std::vector<std::string> amounts;
        for (sf::Label* l : sftest::findAll<sf::Label>(store)) {
            // Labels at z-order -1 are skipped, because the comparison below is exact: just three
            // amounts, in row order, with no extra text.
            if (l->getLocalZOrder() != -1) amounts.push_back(l->getString());
        }
        const std::vector<std::string> expected = {"X" + std::to_string(data().getStoreGoodsNum(c.firstRow)),
                                                   "X" + std::to_string(data().getStoreGoodsNum(c.firstRow + 1)),
                                                   "X" + std::to_string(data().getStoreGoodsNum(c.firstRow + 2))};
        EXPECT_EQ(amounts, expected) << c.title;
        // The bar is shared by all the cases, so each store is closed before the next one is put
        // on it.
        store->close();
    }
}

TEST_F(StoreTest, PanelSlidesInAndBackButtonCloses) {
    TopCoin* bar = makeBar(1);
    StoreCoin* store = StoreCoin::create(bar);
    bar->addChild(store, 1000);
    frames(1);
    // After one frame the panel's centre is still left of the screen edge; 0.45 seconds later it
    // must rest exactly at (240, 450).
    EXPECT_LT(store->getStoreBg()->getPositionX(), 0.0f);
    seconds(0.45);
    EXPECT_EQ(store->getStoreBg()->getPosition(), sf::Vec2(240.0f, 450.0f));
    // The local and world positions must agree, so hanging the store on the bar must not shift the
    // panel on the screen.
    EXPECT_EQ(sftest::worldCentre(store->getStoreBg()), sf::Vec2(240.0f, 450.0f)) << "covers the screen on the bar";
    std::vector<sf::MenuItem*> back = sftest::findAll<sf::MenuItem>(store);
    // The back button is the store's only menu item. Buy buttons are not menu items and have to be
    // looked up as sprites.
    ASSERT_EQ(back.size(), 1u);
    audio().clearCalls();
    tapNode(back.front());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/button.ogg"});
    EXPECT_TRUE(sftest::findAll<StoreCoin>(bar).empty());
}

TEST_F(StoreTest, PopupSwallowsTouchesBelowIt) {
    int pressed = 0;
    // HiddenPopupLetsTouchesThrough taps the same button at the same point and counts 1, so the 0
    // expected here is the popup's doing and not a missed tap.
    sftest::addCountingButton(scene, sf::Vec2(60.0f, 60.0f), &pressed);
    TopCoin* bar = makeBar(1);
    openOn<StoreCoin>(bar);
    tap(60.0f, 60.0f);
    EXPECT_EQ(pressed, 0);
}

// A store opened on a hidden node neither shows nor takes the screen's touches.
TEST_F(StoreTest, HiddenPopupLetsTouchesThrough) {
    int pressed = 0;
    sftest::addCountingButton(scene, sf::Vec2(60.0f, 60.0f), &pressed);
    TopCoin* hidden = makeBar(1);
    // Only the bar is hidden, not the store itself, so the store has to take its ancestors'
    // visibility into account when it handles touches.
    hidden->setVisible(false);
    StoreCoin* store = openOn<StoreCoin>(hidden);
    const int coins = data().getCoin();
    // A tap where the hidden buy button lies must not buy anything; the coin balance is compared
    // at the end.
    tapNode(buyButton(store, 4));
    tap(60.0f, 60.0f);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(data().getCoin(), coins);
}

// With no bar, or after the bar went away, a grant still reaches the record and nothing else.
TEST_F(StoreTest, RefreshWithoutABarOnlyGrants) {
    StoreCoin* store = StoreCoin::create(nullptr);
    scene->addChild(store, 1000);
    const int before = data().getCoin();
    store->refreshBuyAfter(4);
    EXPECT_EQ(data().getCoin(), before + data().getStoreGoodsNum(4));

    TopCoin* bar = makeBar(2);
    StorePhysical* stamina = StorePhysical::create(bar);
    // The store goes on the scene and not on the bar, so it stays alive when the bar is removed
    // and can still be asked to grant.
    scene->addChild(stamina, 1000);
    bar->removeFromParent();
    frames(2);
    EXPECT_EQ(StorePhysical::m_physicalCoinLayer, nullptr);
    const int physical = data().getPhysical();
    // The pointer is already null here, so the grant must reach the record without touching a bar.
    stamina->refreshBuyAfter(1);
    EXPECT_EQ(data().getPhysical(), physical + data().getStoreGoodsNum(1));
}

// A store that closes clears its class-wide pointer only if it still names its own bar.
TEST_F(StoreTest, ClosingClearsOnlyItsOwnPointer) {
    TopCoin* first = makeBar(1);
    TopCoin* second = makeBar(1);
    StoreCoin* older = StoreCoin::create(first);
    first->addChild(older, 1000);
    // Creating the second store moves the class-wide pointer from first to second. Closing the
    // older one must leave it there, or the newer store would lose the bar it refreshes.
    StoreCoin* newer = StoreCoin::create(second);
    second->addChild(newer, 1000);
    older->close();
    frames(2);
    EXPECT_EQ(StoreCoin::m_coinLayer, second);
    newer->close();
    frames(2);
    EXPECT_EQ(StoreCoin::m_coinLayer, nullptr);
}

// Labels of screens underneath follow a grant; one whose screen went away is forgotten.
TEST_F(StoreTest, LabelsUnderneathFollowGrants) {
    data().setCoin(100);
    data().setDiamond(3);
    sf::Node* propBar = sf::Node::create();
    scene->addChild(propBar);
    // Both LabelAtlas and Label can be watched, and one kind can have several labels, so a single
    // coin grant has to update two of them.
    sf::LabelAtlas* coin = sf::LabelAtlas::create("100", "fonts/common_num_1.png", 16, 18, '0');
    sf::Label* panelCoin = sf::Label::createWithSystemFont("100", "Microsoft Yahei", 24.0f);
    sf::LabelAtlas* diamond = sf::LabelAtlas::create("3", "fonts/common_num_1.png", 16, 18, '0');
    propBar->addChild(coin);
    propBar->addChild(panelCoin);
    propBar->addChild(diamond);
    StoreLabels::watch(StoreLabels::Kind::Coin, coin);
    StoreLabels::watch(StoreLabels::Kind::Coin, panelCoin);
    StoreLabels::watch(StoreLabels::Kind::Diamond, diamond);
    frames(1);

    TopCoin* bar = makeBar(1);
    StoreCoin* store = openOn<StoreCoin>(bar);
    tapNode(buyButton(store, 4));
    const std::string coins = std::to_string(100 + data().getStoreGoodsNum(4));
    EXPECT_EQ(coin->getString(), coins);
    EXPECT_EQ(panelCoin->getString(), coins);
    EXPECT_EQ(diamond->getString(), "3") << "a coin grant leaves diamonds alone";
    store->close();

    StoreDiamond* diamonds = openOn<StoreDiamond>(bar);
    tapNode(buyButton(diamonds, 7));
    EXPECT_EQ(diamond->getString(), std::to_string(3 + data().getStoreGoodsNum(7)));

    // Setting the balance directly is not a grant, so the labels need an explicit refresh. The
    // atlas label then stops at six digits: 5000000 is shown as 999999.
    data().setCoin(5000000);
    StoreLabels::refresh(StoreLabels::Kind::Coin);
    EXPECT_EQ(coin->getString(), "999999");

    // The prop bar goes away with its screen: nothing is left to write to.
    propBar->removeFromParent();
    // Nothing unregisters the labels by hand; removing their parent is enough to bring both counts
    // to 0. The local label pointers must not be used after this.
    frames(2);
    EXPECT_EQ(StoreLabels::count(StoreLabels::Kind::Coin), 0);
    EXPECT_EQ(StoreLabels::count(StoreLabels::Kind::Diamond), 0);
    // The diamond store is still open, so this grant runs with an empty watch list and must cope
    // with having no label to update.
    diamonds->refreshBuyAfter(7);
}

}  // namespace
