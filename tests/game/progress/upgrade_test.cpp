// The star upgrade: buying a level (price and level in one write, nothing paid when short or at
// the top), and the screen driven through taps: choosing a colour, the detail panel, upgrading,
// the shortage stores, the all-colours grant and the class-wide pointers between two screens.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/board/star.h"
#include "game/data/word_list.h"
#include "game/frontend/top_coin.h"
#include "game/progress/dress_up_layer.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/star_upgrade_purchase.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/task_layer.h"

namespace {

using sftest::pictureOf;
using sftest::UiTest;

// Checks buyStarLevel() directly against the saved record, then drives StrengLayer through taps
// and reads the result from the record, the sounds and the nodes on screen. The screen is reached
// through class-wide pointers: m_commonBg holds the colour list, m_spriteBg the details of the
// chosen colour, m_spriteTip the selection mark. They follow the newest screen and are cleared
// when it closes, so the button and label helpers work only after open(). A test therefore fills
// the record first, opens the screen, taps, and looks the nodes up again.
class UpgradeTest : public UiTest {
protected:
    // The scene is what keeps the layer, so a caller that needs it after close() must hold its own
    // reference, as the test of two screens does.
    StrengLayer* open() {
        StrengLayer* layer = StrengLayer::create();
        scene->addChild(layer, 100);
        frames(2);
        return layer;
    }
    // Identifies a button by its normal picture and returns the first match, or null when no item
    // under root shows that picture.
    static sf::MenuItemSprite* itemShowing(sf::Node* root, const std::string& picture) {
        for (sf::MenuItemSprite* item : sftest::findAll<sf::MenuItemSprite>(root)) {
            if (pictureOf(item->getNormalImage()) == picture) return item;
        }
        return nullptr;
    }
    // Searches the current detail panel at each call, so no test keeps a button pointer across an
    // upgrade or a change of colour.
    static sf::MenuItemSprite* upgradeButton() {
        return itemShowing(StrengLayer::m_spriteBg, "MainUi/Streng/candyup_upgrade_normal_btn.png");
    }
    static sf::MenuItemSprite* everythingButton() {
        return itemShowing(StrengLayer::m_spriteBg, "MainUi/Streng/manji.png");
    }
    // Tags 0 to 4 in the list are the stars themselves, so the level labels sit at an offset from
    // them. A missing label gives an empty string, which fails the comparison instead of crashing
    // the test.
    static std::string levelLabel(int colour) {
        auto* label = dynamic_cast<sf::Label*>(StrengLayer::m_commonBg->getChildByTag(colour + StrengLayer::kLevelLabelTag));
        return label ? label->getString() : std::string();
    }
};

// Inputs: colour, stored level, coins, diamonds. Expected: the outcome and what the record holds
// afterwards. Prices from the star level table: level 2 costs 300 coins, level 5 10 diamonds,
// level 30 60 diamonds.
TEST_F(UpgradeTest, BuyingALevel) {
    // The purses sit on the edges of the prices: 300 coins buy level 2 and leave 0, 299 do not
    // even with 50 diamonds at hand, and 61 diamonds pay the 60 of level 30 and leave 1.
    const struct {
        int colour, level, coins, diamonds;
        UpgradeOutcome outcome;
        int levelAfter, coinsAfter, diamondsAfter;
    } cases[] = {
        {0, 1, 300, 0, UpgradeOutcome::Upgraded, 2, 0, 0},
        {0, 1, 299, 50, UpgradeOutcome::ShortOfCoins, 1, 299, 50},
        {2, 4, 0, 10, UpgradeOutcome::Upgraded, 5, 0, 0},
        {2, 4, 5000, 9, UpgradeOutcome::ShortOfDiamonds, 4, 5000, 9},
        {3, 29, 0, 61, UpgradeOutcome::Upgraded, 30, 0, 1},
        {4, 30, 9999, 9999, UpgradeOutcome::AtTop, 30, 9999, 9999},
        // A damaged save: above the top counts as the top, below 1 as level 1.
        {1, 45, 9999, 9999, UpgradeOutcome::AtTop, 45, 9999, 9999},
        {1, 0, 300, 0, UpgradeOutcome::Upgraded, 2, 0, 0},
        {5, 1, 9999, 9999, UpgradeOutcome::NotForSale, 1, 9999, 9999},
        {-1, 1, 9999, 9999, UpgradeOutcome::NotForSale, 1, 9999, 9999},
    };
    // The cases are written for these prices. If the level table changes, the test stops here
    // instead of reporting wrong outcomes below.
    ASSERT_EQ(data().getStarUpNum(2), 300);
    ASSERT_EQ(data().getStarUpType(5), 1);
    ASSERT_EQ(data().getStarUpNum(5), 10);
    ASSERT_EQ(data().getStarUpNum(30), 60);
    for (const auto& c : cases) {
        data().setStarLevel(5, 1);
        // Colours 5 and -1 are not for sale, so no level is set or read back for them; their
        // outcome, purse and write count are still checked.
        if (c.colour >= 0 && c.colour <= 4) data().setStarLevel(c.colour, c.level);
        data().setCoin(c.coins);
        data().setDiamond(c.diamonds);
        // Taken after the setters, so the difference below counts only the writes made by
        // buyStarLevel().
        const long flushes = data().store().flushCount();
        EXPECT_EQ(buyStarLevel(c.colour), c.outcome) << "colour " << c.colour << " level " << c.level;
        if (c.colour >= 0 && c.colour <= 4) {
            EXPECT_EQ(data().getStarLevel(c.colour), c.levelAfter) << "colour " << c.colour << " level " << c.level;
        }
        EXPECT_EQ(data().getCoin(), c.coinsAfter) << "colour " << c.colour << " level " << c.level;
        EXPECT_EQ(data().getDiamond(), c.diamondsAfter) << "colour " << c.colour << " level " << c.level;
        EXPECT_EQ(data().store().flushCount() - flushes, c.outcome == UpgradeOutcome::Upgraded ? 1 : 0)
            << "price and level in one write";
    }
}

TEST_F(UpgradeTest, OpensOnColourZeroWithItsDetails) {
    data().setStarLevel(0, 7);
    StrengLayer* layer = open();
    EXPECT_EQ(StrengLayer::m_clickColor, 0);
    ASSERT_NE(StrengLayer::m_spriteTip, nullptr);
    // With colour 0 chosen the mark hangs on the list background itself. Choosing another colour
    // by tap puts it under that colour's star, as the red test below expects.
    EXPECT_EQ(StrengLayer::m_spriteTip->getParent(), StrengLayer::m_commonBg);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(pictureOf(StrengLayer::m_commonBg->getChildByTag(c)), Star::getDressImage(c)) << "colour " << c;
        EXPECT_EQ(levelLabel(c), c == 0 ? "Lv.7" : "Lv.1") << "colour " << c;
    }
    // Level 7: three levels to the look of level 10, and the bonus of levels 7 and 8.
    sf::Node* detail = StrengLayer::m_spriteBg;
    EXPECT_TRUE(sftest::showsText(detail, "3"));
    EXPECT_TRUE(sftest::showsText(detail, "Lv.7"));
    EXPECT_TRUE(sftest::showsText(detail, "Lv.8"));
    // The format pads the number to six characters, so a bonus of 5 would read as three spaces and
    // "5.0%". The expected text has to be built with the same padding.
    char bonus[16];
    std::snprintf(bonus, sizeof bonus, "%6.1f%%", static_cast<double>(data().getStarScoreAdd(7)));
    EXPECT_TRUE(sftest::showsText(detail, bonus)) << bonus;
    bool nextLook = false;
    for (sf::Sprite* s : sftest::findAll<sf::Sprite>(detail)) nextLook = nextLook || pictureOf(s) == Star::getDressUpImage(0, 10);
    EXPECT_TRUE(nextLook);
    EXPECT_EQ(Star::getDressUpImage(0, 10), "Star/blue_normal1.png");
    // The price is expected to be the only digit label in the panel. The count is asserted first
    // because front() on an empty vector is undefined.
    std::vector<sf::LabelAtlas*> price = sftest::findAll<sf::LabelAtlas>(detail);
    ASSERT_EQ(price.size(), 1u);
    // The price shown is that of level 8, the one to be bought, not of the level 7 already owned.
    EXPECT_EQ(price.front()->getString(), std::to_string(data().getStarUpNum(8)));
    EXPECT_NE(itemShowing(detail, "MainUi/Streng/candyup_upgrade_normal_btn.png"), nullptr);
    EXPECT_EQ(layer->getTopCoin()->getCoinLabel()->getString(), std::to_string(data().getCoin()));
}

TEST_F(UpgradeTest, UpgradingRedFromNineToTenShowsItsSecondLook) {
    data().setStarLevel(3, 9);
    // Both currencies are in the purse, so the unchanged 5000 coins show that a diamond price
    // touches only the diamonds.
    data().setCoin(5000);
    data().setDiamond(100);
    StrengLayer* layer = open();
    tapNode(StrengLayer::m_commonBg->getChildByTag(3));
    EXPECT_EQ(StrengLayer::m_clickColor, 3);
    EXPECT_EQ(StrengLayer::m_spriteTip->getParent(), StrengLayer::m_commonBg->getChildByTag(3));
    // Drops the sounds of choosing red, so the list checked below holds only those of the upgrade
    // tap.
    audio().clearCalls();
    const int price = data().getStarUpNum(10);
    // The diamond sums below hold only while level 10 is priced in diamonds, which is type 1.
    ASSERT_EQ(data().getStarUpType(10), 1);
    tapNode(upgradeButton());

    EXPECT_EQ(data().getStarLevel(3), 10);
    EXPECT_EQ(data().getDiamond(), 100 - price);
    EXPECT_EQ(data().getCoin(), 5000);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"Music/button.ogg", "Music/streng.ogg"}));
    EXPECT_EQ(levelLabel(3), "Lv.10");
    // Going from 9 to 10 changes the look as well as the number, so the star in the list must be
    // redrawn too.
    EXPECT_EQ(pictureOf(StrengLayer::m_commonBg->getChildByTag(3)), "Star/red_normal1.png");
    EXPECT_EQ(layer->getTopCoin()->getDiamondLabel()->getString(), std::to_string(100 - price));
    EXPECT_TRUE(sftest::showsText(StrengLayer::m_spriteBg, "Lv.11"));
    EXPECT_TRUE(sftest::showsText(sftest::screenOf(layer), "+1"));
}

// Inputs: the currency of the next level and the player's purse. Expected: nothing paid, the
// message of the missing currency and its store over the screen.
TEST_F(UpgradeTest, TooFewCoinsOrDiamondsOpensTheirStore) {
    // The price is that of the next level: from level 1 it is level 2, paid in coins, and from
    // level 4 it is level 5, paid in diamonds.
    const struct {
        int level;
        const char* word;
        bool diamonds;
    } cases[] = {{1, "coin", false}, {4, "diamond", true}};
    for (const auto& c : cases) {
        data().setStarLevel(0, c.level);
        data().setCoin(0);
        data().setDiamond(0);
        StrengLayer* layer = open();
        tapNode(upgradeButton());
        EXPECT_EQ(data().getStarLevel(0), c.level) << c.word;
        EXPECT_EQ(data().getCoin(), 0) << c.word;
        EXPECT_EQ(data().getDiamond(), 0) << c.word;
        EXPECT_TRUE(sftest::showsText(sftest::screenOf(layer), getWord(c.word))) << c.word;
        // Both stores are counted in each round, so opening the wrong one, or both, fails as well
        // as opening none.
        EXPECT_EQ(sftest::findAll<StoreCoin>(layer).size(), c.diamonds ? 0u : 1u) << c.word;
        EXPECT_EQ(sftest::findAll<StoreDiamond>(layer).size(), c.diamonds ? 1u : 0u) << c.word;
        // The store must hold this screen's own currency bar.
        if (c.diamonds) {
            EXPECT_EQ(StoreDiamond::m_coinDiamondLayer, layer->getTopCoin());
        } else {
            EXPECT_EQ(StoreCoin::m_coinLayer, layer->getTopCoin());
        }
        // The store sits under the layer, so closing the layer ends the round with neither left
        // for the next one.
        layer->close();
        frames(1);
    }
}

TEST_F(UpgradeTest, AtTheTopNothingIsPaid) {
    // Level 30 is reached by a real purchase instead of being stored, so the panel's change to
    // "Max" is tested on a screen that was already open.
    data().setStarLevel(2, 29);
    data().setDiamond(1000);
    open();
    tapNode(StrengLayer::m_commonBg->getChildByTag(2));
    tapNode(upgradeButton());
    EXPECT_EQ(data().getStarLevel(2), 30);
    // Read after the purchase of level 30, as the second tap must leave this remainder alone.
    const int diamonds = data().getDiamond();
    EXPECT_TRUE(sftest::showsText(StrengLayer::m_spriteBg, "Max"));
    EXPECT_TRUE(sftest::findAll<sf::LabelAtlas>(StrengLayer::m_spriteBg).empty()) << "no price at the top";
    seconds(1.0);
    audio().clearCalls();
    tapNode(upgradeButton());
    EXPECT_EQ(data().getStarLevel(2), 30);
    EXPECT_EQ(data().getDiamond(), diamonds);
    // The button sound alone: "Music/streng.ogg", which a completed upgrade adds, must be absent.
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/button.ogg"});
    EXPECT_TRUE(sftest::showsText(scene, getWord("streng9")));
}

TEST_F(UpgradeTest, EveryColourToTheTopLandsAfterADelay) {
    data().setStarLevel(1, 3);
    open();
    tapNode(StrengLayer::m_commonBg->getChildByTag(1));
    tapNode(everythingButton());
    EXPECT_EQ(data().getStarLevel(1), 3) << "not yet";
    // Read after the tap and before the wait, so the one extra write counted below belongs to the
    // delayed grant.
    const long flushes = data().store().flushCount();
    seconds(0.35);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(data().getStarLevel(c), 30) << "colour " << c;
        EXPECT_EQ(levelLabel(c), "Lv.30") << "colour " << c;
    }
    EXPECT_EQ(data().store().flushCount(), flushes + 1) << "five colours in one write";
    EXPECT_EQ(StrengLayer::m_clickColor, 0) << "the rebuilt list selects colour 0";
    EXPECT_EQ(StrengLayer::m_spriteTip->getParent(), StrengLayer::m_commonBg);
}

TEST_F(UpgradeTest, ClosingBeforeTheGrantGrantsNothing) {
    StrengLayer* layer = open();
    tapNode(everythingButton());
    layer->close();
    // Longer than the 0.35 seconds within which the grant lands in the test above, so a grant that
    // survived close() would show up here.
    seconds(0.5);
    EXPECT_EQ(data().getStarLevel(0), 1);
    EXPECT_EQ(StrengLayer::m_spriteCommon, nullptr);
}

// An older screen going away leaves the newer screen's pointers alone, and its handlers do not
// reach the newer screen's nodes.
TEST_F(UpgradeTest, ClassWidePointersBelongToTheNewestScreen) {
    data().setCoin(10000);
    // The extra reference keeps the older screen alive after its close(). The last check thus runs
    // with two layers in memory, and the pointers must still be cleared.
    const sf::RefPtr<StrengLayer> older(open());
    StrengLayer* newer = open();
    sf::Sprite* newerPopup = StrengLayer::m_spriteCommon;
    // Called directly, because upgradeButton() would find the newer screen's button. The 10000
    // coins cover the 300 of level 2, so a shortage cannot be why nothing is bought.
    older->upgradeOrDressUp();
    EXPECT_EQ(data().getStarLevel(0), 1) << "the older screen's button does nothing";
    older->close();
    frames(1);
    EXPECT_EQ(StrengLayer::m_spriteCommon, newerPopup);
    tapNode(upgradeButton());
    EXPECT_EQ(data().getStarLevel(0), 2);
    newer->close();
    frames(1);
    EXPECT_EQ(StrengLayer::m_spriteCommon, nullptr) << "the newest screen clears them, however many are alive";
}

TEST_F(UpgradeTest, PkScreenBarBehindIsRefreshed) {
    data().m_gameMode = GameMode::Pk;
    data().setCoin(1000);
    sf::Layer* pkScreen = sf::Layer::create();
    scene->addChild(pkScreen);
    sf::Node* holder = sf::Node::create();
    // StrengLayer::create() is given no pointer to this bar. The PK mode and the tags 8888 and
    // 7875 are what the test provides for finding it through the scene.
    pkScreen->addChild(holder, 0, 8888);
    TopCoin* pkBar = TopCoin::create(1);
    holder->addChild(pkBar, 0, 7875);
    open();
    tapNode(upgradeButton());
    ASSERT_EQ(data().getStarLevel(0), 2);
    EXPECT_EQ(pkBar->getCoinLabel()->getString(), std::to_string(1000 - data().getStarUpNum(2)));
}

TEST_F(UpgradeTest, CloseButtonAndTouchesBelow) {
    int pressed = 0;
    // Added before the screen opens, so it lies beneath it.
    sftest::addCountingButton(scene, sf::Vec2(240.0f, 60.0f), &pressed);
    open();
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 0);
    tapNode(itemShowing(StrengLayer::m_spriteCommon, "MainUi/common_btn_close_normal.png"));
    EXPECT_TRUE(sftest::findAll<StrengLayer>(scene).empty());
    frames(1);
    EXPECT_EQ(StrengLayer::m_spriteBg, nullptr);
    // The same tap now counts, which shows that the first one was stopped by the screen and had
    // not simply missed the button.
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 1);
}

}  // namespace

namespace {

// Inputs: each overlay of the leaderboard pages, added to a page that sits off the origin.
// Expected: its panel still sits where it would on a page at the origin.
TEST_F(UpgradeTest, OverlaysCoverTheScreenOnAnOffsetPage) {
    const struct {
        const char* name;
        // Functions rather than nodes, because each overlay is created only in its own round and
        // its class-wide panel pointer can be read only after that.
        std::function<sf::Node*()> open;
        std::function<sf::Node*()> panel;
        sf::Vec2 centre;
    } cases[] = {
        {"upgrade", [] { return StrengLayer::create(); }, [] { return StrengLayer::m_spriteCommon; }, {240.0f, 400.0f}},
        {"dress-up", [] { return DressUpLayer::create(); }, [] { return DressUpLayer::m_commonBg; }, {240.0f, 480.0f}},
    };
    for (const auto& c : cases) {
        sf::Layer* page = sf::Layer::create();
        // An overlay that merely moved with its page would have the upgrade panel at (720, 280)
        // instead of (240, 400).
        page->setPosition(480.0f, -120.0f);
        scene->addChild(page);
        page->addChild(c.open(), 100);
        frames(1);
        EXPECT_EQ(sftest::worldCentre(c.panel()), c.centre) << c.name;
        page->removeFromParent();
        frames(1);
    }
    sf::Layer* page = sf::Layer::create();
    page->setPosition(480.0f, -120.0f);
    scene->addChild(page);
    // Handled apart from the table: its panel is reached through the instance, and it runs for 0.6
    // seconds before the check where the others get one frame.
    TaskLayer* tasks = TaskLayer::create(nullptr);
    page->addChild(tasks, 100);
    seconds(0.6);
    EXPECT_EQ(sftest::worldCentre(tasks->getPanel()), sf::Vec2(240.0f, 400.0f)) << "tasks";
}

// Inputs: a colour's level. Expected: the preview of its next look is a look it does not wear yet,
// and there is none once it wears the last one.
TEST_F(UpgradeTest, TheNextLookPreviewNeverRepeatsTheCurrentLook) {
    const struct {
        int level;
        const char* expected;  // empty: no further look, "Max" is shown instead
    } cases[] = {{1, "Star/red_normal1.png"},  {4, "Star/red_normal1.png"},  {7, "Star/red_normal1.png"},
                 {12, "Star/red_normal2.png"}, {17, "Star/red_normal2.png"}, {22, ""},
                 {29, ""}};
    for (const auto& c : cases) {
        // getDressImage() takes no level, so the record must hold the case's level before the
        // current look is compared with the next one.
        data().setStarLevel(3, c.level);
        EXPECT_EQ(StrengLayer::nextLookImage(3, c.level), c.expected) << "level " << c.level;
        if (c.expected[0] != '\0') EXPECT_NE(Star::getDressImage(3), c.expected) << "level " << c.level;
    }
    // Repeats the check on the real screen, since the cases above call only the static function.
    data().setStarLevel(3, 3);
    open();
    tapNode(StrengLayer::m_commonBg->getChildByTag(3));
    bool shown = false;
    for (sf::Sprite* sprite : sftest::findAll<sf::Sprite>(StrengLayer::m_spriteBg)) {
        shown = shown || pictureOf(sprite) == "Star/red_normal1.png";
    }
    EXPECT_TRUE(shown) << "level 3 previews the second look";
    EXPECT_FALSE(sftest::showsText(StrengLayer::m_spriteBg, "Max"));
}

}  // namespace
