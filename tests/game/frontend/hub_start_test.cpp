// The hub's start rules: stamina for level and time games, continuing a saved level game, the
// two presses of a time start, the gift package, and one game scene however often start is hit.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/hub_fixture.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/data/word_list.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/stamina.h"
#include "game/frontend/top_coin.h"
#include "game/play/game_scene.h"
#include "game/progress/store_physical.h"
#include "game/rank/rank_layer.h"
#include "game/rank/rank_main_layer.h"

namespace {

// A stand-in for the time-prop screen that records what the hub asks of it.
struct FakeProps {
    int randProps = 0;
    int unlocks = 0;
    std::vector<int> coinsShown;
    // The hub gets this and showPackage by reference, so it can write them as well as read them:
    // starting a game puts selected back to 0 and showPackage back to true.
    int selected = 0;
    bool showPackage = true;
};

class HubStartTest : public sftest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        data().setPlayerName("Ada");
    }

    MainLayer* openLeaderboards() {
        MainLayer* hub = openHub();
        hub->EnterRankLayer();
        frames(1);
        return hub;
    }
    // Points the shared HubScreens hooks at m_props. The lambdas capture this fixture, so they may
    // be called only while it lives. The last two spell out a reference return type; without it
    // they would return copies, and what the hub writes would never reach m_props.
    void useFakeProps() {
        HubScreens& s = HubScreens::get();
        s.timeProp = []() -> sf::Node* { return sf::Layer::create(); };
        s.createRandProp = [this](sf::Node*) { ++m_props.randProps; };
        s.clearPropLock = [this](sf::Node*) { ++m_props.unlocks; };
        s.showPropCoins = [this](int coins) { m_props.coinsShown.push_back(coins); };
        s.selectedPropCount = [this]() -> int& { return m_props.selected; };
        s.isShowPackage = [this]() -> bool& { return m_props.showPackage; };
    }
    void pressStart(MainLayer* hub) { tapNode(hub->getStartItem()); }
    // Works only while the leaderboard page is open, since getRankMainLayer() is null once the hub
    // has moved on to the time-prop screen.
    void chooseTab(MainLayer* hub, RankBoard board) { tapNode(hub->getRankMainLayer()->getRankLayer()->getTab(board)); }
    // Whether a game scene has replaced the test's scene.
    bool gameRunning() { return dynamic_cast<GameScene*>(director->getRunningScene()) != nullptr; }
    // Gives null both for no store and for more than one, so a store opened twice fails the
    // caller's null check too.
    StorePhysical* staminaStore(MainLayer* hub) {
        std::vector<StorePhysical*> stores = sftest::findAll<StorePhysical>(hub);
        return stores.size() == 1 ? stores[0] : nullptr;
    }
    // A menu item of the pop-up by its normal picture.
    sf::MenuItemImage* popupButton(sf::Node* popup, const std::string& picture) {
        // Buttons are told apart by the texture path of their normal image. Items without a
        // textured sprite are skipped, the first match wins, and null comes back when nothing
        // matches.
        for (sf::MenuItemImage* item : sftest::findAll<sf::MenuItemImage>(popup)) {
            auto* image = dynamic_cast<sf::Sprite*>(item->getNormalImage());
            if (image && image->getTexture() && image->getTexture()->getPath() == picture) return item;
        }
        return nullptr;
    }

    FakeProps m_props;
};

// Inputs: "saveLevel" with no game worth continuing. Expected: a new level game at level 1 with
// score 0, one point taken, the interval starting now.
TEST_F(HubStartTest, LevelGameFromFullStaminaStartsAtLevelOne) {
    // A saved level of 1 is no progress, so it must behave like 0 and start without the question.
    for (int saved : {0, 1}) {
        SCOPED_TRACE(saved);
        data().setPhysical(5);
        data().setSaveLevel(saved);
        // Leftovers from an earlier game, planted so that the zeros checked below prove the start
        // resets both values.
        data().m_curLevel = 7;
        data().m_levelScore = 999;
        MainLayer* hub = openLeaderboards();
        chooseTab(hub, RankBoard::Level);
        // Moves the clock on after the hub has opened, so a regenStart() equal to nowMs() shows
        // that the interval begins at the press and not at the opening.
        moveClock(90.0);
        pressStart(hub);
        frames(1);
        EXPECT_TRUE(gameRunning());
        EXPECT_EQ(data().getPhysical(), 4);
        EXPECT_EQ(Stamina::regenStart(), nowMs());
        EXPECT_EQ(data().m_gameMode, GameMode::Level);
        // m_curLevel counts from 0, so level 1 is index 0.
        EXPECT_EQ(data().m_curLevel, 0);
        EXPECT_EQ(data().m_levelScore, 0);
        // Puts a plain scene back in place of the game; otherwise gameRunning() would already be
        // true in the next pass.
        director->runWithScene(scene = sf::Scene::create());
        frames(1);
    }
}

TEST_F(HubStartTest, ClassicGameTakesNoStamina) {
    data().setPhysical(2);
    // The regeneration interval has only just begun, so no point can be earned during the test and
    // blur the count.
    setRegenStartAgo(0.0);
    MainLayer* hub = openLeaderboards();
    chooseTab(hub, RankBoard::Classic);
    EXPECT_EQ(data().m_gameMode, GameMode::Classic);
    pressStart(hub);
    frames(1);
    EXPECT_TRUE(gameRunning());
    EXPECT_EQ(data().getPhysical(), 2);
}

// Inputs: the pop-up's buttons over a game saved at level 6 with 3200 points. Expected: the level
// index and running score of the game started, and the stamina after it.
TEST_F(HubStartTest, SavedLevelGameAsksContinueOrNew) {
    struct Case {
        const char* button;
        int level;
        int score;
    };
    // The saved level counts from 1 and m_curLevel from 0, so continuing level 6 gives index 5
    // with its 3200 points, while a new game gives index 0 with no points.
    const Case cases[] = {
        {"MainUi/continuegame_btn_normal.png", 5, 3200},
        {"MainUi/newgame_btn_normal.png", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        data().setPhysical(3);
        setRegenStartAgo(0.0);
        data().setSaveLevel(6);
        data().setSaveLevelScore(3200);
        MainLayer* hub = openLeaderboards();
        chooseTab(hub, RankBoard::Level);
        pressStart(hub);
        ASSERT_NE(hub->getNewGameLayer(), nullptr);
        EXPECT_FALSE(gameRunning());
        // The point goes with the press on start, before the question.
        EXPECT_EQ(data().getPhysical(), 2);
        tapNode(popupButton(hub->getNewGameLayer(), c.button));
        frames(1);
        EXPECT_TRUE(gameRunning());
        // Neither answer takes a second point: 3 becomes 2 at the press and stays 2.
        EXPECT_EQ(data().getPhysical(), 2);
        EXPECT_EQ(data().m_curLevel, c.level);
        EXPECT_EQ(data().m_levelScore, c.score);
        director->runWithScene(scene = sf::Scene::create());
        frames(1);
    }
}

TEST_F(HubStartTest, ClosingTheQuestionLeavesThePointSpent) {
    data().setPhysical(3);
    setRegenStartAgo(0.0);
    data().setSaveLevel(6);
    MainLayer* hub = openLeaderboards();
    chooseTab(hub, RankBoard::Level);
    pressStart(hub);
    // Closing gives nothing back: the press took the stamina from 3 to 2, and it stays there
    // although no game starts.
    tapNode(popupButton(hub->getNewGameLayer(), "Game/over_btn_close.png"));
    EXPECT_EQ(hub->getNewGameLayer(), nullptr);
    EXPECT_EQ(data().getPhysical(), 2);
    EXPECT_FALSE(gameRunning());
}

TEST_F(HubStartTest, ContinueBeyondTheLastLevelStartsTheLastOne) {
    data().setSaveLevel(100000);
    MainLayer* hub = openLeaderboards();
    chooseTab(hub, RankBoard::Level);
    pressStart(hub);
    tapNode(popupButton(hub->getNewGameLayer(), "MainUi/continuegame_btn_normal.png"));
    // The index is held to the last level; 100000 taken as it stands would give index 99999, far
    // past the end of the table.
    EXPECT_EQ(data().m_curLevel, data().getCheckPointTotal() - 1);
}

TEST_F(HubStartTest, NoStaminaOpensTheStoreOnThePageBar) {
    data().setPhysical(0);
    // One minute into the interval is too short to earn a point, so the press really finds 0.
    setRegenStartAgo(60.0);
    MainLayer* hub = openLeaderboards();
    chooseTab(hub, RankBoard::Level);
    pressStart(hub);
    frames(1);
    EXPECT_FALSE(gameRunning());
    StorePhysical* store = staminaStore(hub);
    ASSERT_NE(store, nullptr);
    // The store is tied to the coin bar of the page it was opened from, which lets the bar follow
    // what is bought there.
    EXPECT_EQ(StorePhysical::m_physicalCoinLayer, hub->getRankMainLayer()->getBar());
    EXPECT_EQ(store->getLocalZOrder(), 1000);
    EXPECT_EQ(data().getPhysical(), 0);
    // The stamina tip is drawn over the store, not hidden under its panel: both on the scene.
    ASSERT_NE(store->getParent(), nullptr);
    const std::vector<sf::Node*>& drawn = store->getParent()->getChildren();
    // The tip is known only by its text from the word table. The search stays among the store's
    // siblings because local z orders can be compared only under one parent.
    const auto tipAt = std::find_if(drawn.begin(), drawn.end(), [](sf::Node* n) {
        auto* label = dynamic_cast<sf::Label*>(n);
        return label != nullptr && label->getString() == getWord("physical");
    });
    ASSERT_NE(tipAt, drawn.end());
    EXPECT_GT((*tipAt)->getLocalZOrder(), store->getLocalZOrder());
}

TEST_F(HubStartTest, StaminaEarnedWhileAwayIsCountedBeforeThePress) {
    data().setPhysical(0);
    // After 31 minutes a whole interval has passed and one point is due. The press counts it first
    // and then spends it, 0 + 1 - 1 = 0, so the running game is the proof and not the final
    // stamina.
    setRegenStartAgo(31.0 * 60.0);
    MainLayer* hub = openLeaderboards();
    chooseTab(hub, RankBoard::Level);
    pressStart(hub);
    frames(1);
    EXPECT_TRUE(gameRunning());
    EXPECT_EQ(data().getPhysical(), 0);
}

TEST_F(HubStartTest, ShortOfStaminaWithoutThePageStillOpensTheStore) {
    useFakeProps();
    data().setPhysical(0);
    setRegenStartAgo(60.0);
    MainLayer* hub = openHub();
    hub->EnterTimeProp();
    // The time-prop screen has no leaderboard page. Forcing the level mode there sends the press
    // through the level game's stamina check while getRankMainLayer() is null.
    data().m_gameMode = GameMode::Level;
    frames(1);
    pressStart(hub);
    StorePhysical* store = staminaStore(hub);
    ASSERT_NE(store, nullptr);
    // With no page there is no bar to tie the store to, and the static pointer must not keep one
    // from an earlier page.
    EXPECT_EQ(StorePhysical::m_physicalCoinLayer, nullptr);
}

// Two fingers on start in one frame: one game scene, one point.
TEST_F(HubStartTest, RepeatedPressesStartOneGame) {
    data().setPhysical(5);
    MainLayer* hub = openLeaderboards();
    chooseTab(hub, RankBoard::Level);
    const sf::Vec2 at = sftest::worldCentre(hub->getStartItem());
    // Both taps, with different touch ids, are queued before any frame runs, so the single step
    // below handles them together. The position was read beforehand because the first tap may
    // change the screen.
    director->getInputQueue()->pushTap(at, 0);
    director->getInputQueue()->pushTap(at, 1);
    // Each game scene built counts one level game.
    const int before = data().getEveryTaskPro(4);
    frames(1);
    EXPECT_EQ(data().getEveryTaskPro(4) - before, 1);
    EXPECT_EQ(data().getPhysical(), 4);
}

TEST_F(HubStartTest, TimeGameFromTheLeaderboardsTakesOnePointThenStarts) {
    useFakeProps();
    data().setPhysical(3);
    setRegenStartAgo(0.0);
    data().setTimeReducePhysical(0);
    MainLayer* hub = openLeaderboards();
    // The leaderboards open in the time mode, so no tab has to be chosen first.
    EXPECT_EQ(data().m_gameMode, GameMode::Time);
    pressStart(hub);
    // The first press takes the point, 3 to 2, and swaps the page for the time-prop screen without
    // starting a game.
    EXPECT_EQ(data().getPhysical(), 2);
    EXPECT_TRUE(hub->isEnterTimeProp());
    EXPECT_EQ(hub->getRankMainLayer(), nullptr);
    ASSERT_NE(MainLayer::m_timePropLayer, nullptr);
    EXPECT_EQ(m_props.randProps, 1);
    EXPECT_FALSE(hub->isEventListening());
    EXPECT_FALSE(gameRunning());

    // Stands for the player's choice on the prop screen. Two props avoid the package offer, which
    // comes only with exactly one, and the false below lets the later check see the flag being put
    // back to true.
    m_props.selected = 2;
    m_props.showPackage = false;
    frames(1);
    // The second press starts the game, and both presses together cost one point: 3, then 2, and
    // still 2.
    pressStart(hub);
    frames(1);
    EXPECT_TRUE(gameRunning());
    // The time play layer takes its own point when it opens.
    EXPECT_EQ(data().getPhysical(), 2);
    EXPECT_EQ(m_props.selected, 0);
    EXPECT_TRUE(m_props.showPackage);
    EXPECT_EQ(data().getTimeReducePhysical(), 0);
}

TEST_F(HubStartTest, TimeGameFromTheModeSelectStartsAtTheFirstPress) {
    useFakeProps();
    data().setPhysical(1);
    setRegenStartAgo(0.0);
    // A 1 marks a time start already under way. The game then begins with the stamina left at 1,
    // and the mark goes back to 0.
    data().setTimeReducePhysical(1);
    data().m_gameMode = GameMode::Time;
    MainLayer* hub = openHub();
    hub->EnterTimeProp();
    // Makes the hub treat the next press as the second one, so it starts the game instead of
    // opening the prop screen.
    hub->setEnterTimeProp(true);
    frames(1);
    pressStart(hub);
    frames(1);
    EXPECT_TRUE(gameRunning());
    EXPECT_EQ(data().getPhysical(), 1);
    EXPECT_EQ(data().getTimeReducePhysical(), 0);
}

// Inputs: props chosen at the second press. Expected: whether the gift package opens instead of
// the game.
TEST_F(HubStartTest, OnePropChosenOffersThePackageOnce) {
    for (int chosen : {0, 1, 2, 3}) {
        SCOPED_TRACE(chosen);
        useFakeProps();
        // Brings showPackage back to true and the chosen count to 0, as the pass before may have
        // changed them.
        m_props = FakeProps();
        data().m_gameMode = GameMode::Time;
        MainLayer* hub = openHub();
        hub->EnterTimeProp();
        hub->setEnterTimeProp(true);
        m_props.selected = chosen;
        frames(1);
        pressStart(hub);
        frames(1);
        // Only exactly one chosen prop brings up the offer; 0, 2 and 3 go straight to the game.
        if (chosen != 1) {
            EXPECT_TRUE(gameRunning());
        } else {
            EXPECT_FALSE(gameRunning());
            ASSERT_NE(MainLayer::m_packageLayer, nullptr);
            // Making the offer turns the flag off. That is why the press after closing starts the
            // game although one prop is still chosen.
            EXPECT_FALSE(m_props.showPackage);
            tapNode(popupButton(MainLayer::m_packageLayer, "MainUi/common_btn_close_normal.png"));
            EXPECT_EQ(MainLayer::m_packageLayer, nullptr);
            pressStart(hub);
            frames(1);
            EXPECT_TRUE(gameRunning());
        }
        director->runWithScene(scene = sf::Scene::create());
        frames(1);
    }
}

// Inputs: package kind. Expected: the main good granted on top of the four prop stocks.
TEST_F(HubStartTest, PackageGrantsItsGoodsAndUnlocksProps) {
    struct Case {
        int kind;
        int physical;
        int coin;
    };
    // From 5 stamina and 100 coins, the stamina package adds 5 points (10) and the coin package
    // adds 6888 coins (6988); each leaves the other balance alone.
    const Case cases[] = {{MainLayer::kStaminaPackage, 10, 100}, {MainLayer::kCoinPackage, 5, 6988}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        useFakeProps();
        m_props = FakeProps();
        data().setPhysical(5);
        data().setCoin(100);
        // The stocks start at different values, so only adding 2 to each gives 3, 2, 5 and 2;
        // setting them to a fixed number would fail.
        data().setMagicNum(1);
        data().setBackTimeNum(0);
        data().setBlackHoleNum(3);
        data().setScoreAddNum(0);
        data().setPropIsAllClear(false);
        MainLayer* hub = openHub();
        hub->EnterTimeProp();
        hub->enterPackageLayer();
        // The kind is passed in directly because enterPackageLayer() draws one of its own.
        hub->buyPackageSuccess(c.kind);
        EXPECT_EQ(data().getPhysical(), c.physical);
        EXPECT_EQ(data().getCoin(), c.coin);
        EXPECT_EQ(data().getMagicNum(), 3);
        EXPECT_EQ(data().getBackTimeNum(), 2);
        EXPECT_EQ(data().getBlackHoleNum(), 5);
        EXPECT_EQ(data().getScoreAddNum(), 2);
        EXPECT_TRUE(data().getPropIsAllClear());
        EXPECT_EQ(m_props.unlocks, 1);
        // The prop screen is told about coins only for the coin package, and it is given the new
        // balance, 6988, not the amount added.
        EXPECT_EQ(m_props.coinsShown, c.kind == MainLayer::kCoinPackage ? std::vector<int>{6988} : std::vector<int>{});
        EXPECT_EQ(MainLayer::m_packageLayer, nullptr);
        // What was granted is on disk for the next launch.
        EXPECT_EQ(relaunch().getScoreAddNum(), 2);
        hub->removeFromParent();
        frames(1);
    }
}

// Either package on a balance at the int maximum keeps it there instead of wrapping.
TEST_F(HubStartTest, PackageStopsAtTheLargestBalance) {
    for (int kind : {MainLayer::kStaminaPackage, MainLayer::kCoinPackage}) {
        SCOPED_TRACE(kind);
        useFakeProps();
        // Stamina has no room left and coins have room for 5, so adding 6888 coins would overflow
        // an int. The grant must stop at INT_MAX, and the stamina package must leave the coins at
        // INT_MAX - 5.
        data().setPhysical(INT_MAX);
        data().setCoin(INT_MAX - 5);
        MainLayer* hub = openHub();
        // No package pop-up is open here, so the grant also has to work without one to close.
        hub->buyPackageSuccess(kind);
        EXPECT_EQ(data().getPhysical(), INT_MAX);
        EXPECT_EQ(data().getCoin(), kind == MainLayer::kCoinPackage ? INT_MAX : INT_MAX - 5);
        hub->removeFromParent();
        frames(1);
    }
}

TEST_F(HubStartTest, ConfirmingThePackageTwiceGrantsOnce) {
    useFakeProps();
    data().setMagicNum(0);
    MainLayer* hub = openHub();
    hub->EnterTimeProp();
    hub->enterPackageLayer();
    frames(1);
    sf::MenuItemImage* confirm = popupButton(MainLayer::m_packageLayer, "MainUi/Store/package_buy_normal.png");
    ASSERT_NE(confirm, nullptr);
    const sf::Vec2 at = sftest::worldCentre(confirm);
    // Two fingers on the confirm button in the same frame: the second must find the purchase
    // already done, so the stock goes from 0 to 2 and not to 4.
    director->getInputQueue()->pushTap(at, 0);
    director->getInputQueue()->pushTap(at, 1);
    frames(1);
    EXPECT_EQ(data().getMagicNum(), 2);
    // A direct call once the pop-up is gone must grant nothing either.
    hub->buyPackage();
    EXPECT_EQ(data().getMagicNum(), 2);
}

TEST_F(HubStartTest, PackageOfferShowsTheKindDrawn) {
    useFakeProps();
    bool seen[2] = {false, false};
    MainLayer* hub = openHub();
    hub->EnterTimeProp();
    // The kind is drawn at random, so the offer is reopened until both kinds have come up, 40
    // times at the most. If both were equally likely, missing one in 40 draws would have a chance
    // of about 1 in 2^39.
    for (int i = 0; i < 40 && !(seen[0] && seen[1]); ++i) {
        hub->enterPackageLayer();
        const int kind = hub->getPackageKind();
        // Stops the test on any other kind before it is used as an index into seen.
        ASSERT_TRUE(kind == 0 || kind == 1);
        seen[kind] = true;
        const char* title = kind == 1 ? "MainUi/aixinlibao/aixinlibao.png" : "MainUi/aixinlibao/caifulibao.png";
        bool found = false;
        for (sf::Sprite* s : sftest::findAll<sf::Sprite>(MainLayer::m_packageLayer)) {
            if (s->getTexture() && s->getTexture()->getPath() == title) found = true;
        }
        EXPECT_TRUE(found) << kind;
        // Closed on every pass, so that the next offer is built anew with its own draw.
        hub->closePackageLayer();
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
