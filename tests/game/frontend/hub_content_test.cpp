// The hub's frame and content switches: one content screen at a time, the start and PK enter
// buttons, the currency bars with their tags, entry points that lead nowhere in this build shown
// disabled, the avatar, and the class-wide pointers of screens that outlive their hub.

#include <string>
#include <vector>

#include "common/hub_fixture.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/top_coin.h"
#include "game/rank/rank_layer.h"
#include "game/rank/rank_main_layer.h"

namespace {

class HubContentTest : public sftest::HubTest {
protected:
    // Content screens that count themselves in.
    void useFakeScreens() {
        HubScreens& s = HubScreens::get();
        s.pkRank = []() -> sf::Node* { return sf::Layer::create(); };
        s.pkSelect = []() -> sf::Node* { return sf::Layer::create(); };
        s.search = []() -> sf::Node* { return sf::Layer::create(); };
        s.timeProp = []() -> sf::Node* { return sf::Layer::create(); };
    }
};

TEST_F(HubContentTest, LeaderboardsComeWithTheStartButtonAndTheStaminaBar) {
    MainLayer* hub = openHub();
    hub->EnterRankLayer();
    frames(1);
    ASSERT_NE(hub->getRankMainLayer(), nullptr);
    ASSERT_NE(hub->getRankMainLayer()->getRankLayer(), nullptr);
    auto* bar = dynamic_cast<TopCoin*>(hub->getRankMainLayer()->getChildByTag(MainLayer::kRankBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getVariant(), 2);
    EXPECT_EQ(bar->getLocalZOrder(), 1);
    ASSERT_NE(hub->getStartItem(), nullptr);
    EXPECT_FLOAT_EQ(hub->getStartItem()->getScale(), 0.7f);
    const sf::Vec2 at = sftest::worldCentre(hub->getStartItem());
    EXPECT_NEAR(at.x, 240.0f, 0.5f);
    EXPECT_NEAR(at.y, 110.0f, 0.5f);

    // Opening the page again replaces it and moves the one start button.
    RankMainLayer* first = hub->getRankMainLayer();
    sf::MenuItemImage* start = hub->getStartItem();
    hub->EnterRankLayer();
    EXPECT_NE(hub->getRankMainLayer(), first);
    EXPECT_EQ(hub->getStartItem(), start);
    EXPECT_EQ(start->getPosition(), sf::Vec2(-10.0f, 0.0f));
    EXPECT_EQ(sftest::findAll<RankMainLayer>(hub).size(), 1u);
}

// Left alone, the hub keeps nothing due, so the window's loop sleeps until input; its buttons
// still follow on the frame something changes (a screen opened over the page hides its home).
TEST_F(HubContentTest, LeftAloneItKeepsNothingDueAndItsButtonsStillFollowTheNextFrame) {
    MainLayer* hub = openHub();
    hub->EnterRankLayer();
    seconds(3.0);
    EXPECT_GT(director->secondsUntilDue(), 0.0);

    sf::Node* home = nullptr;
    for (sf::Node* node : sftest::findAll<sf::Node>(hub->getRankMainLayer())) {
        if (node->getName() == "homeButton") home = node;
    }
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isVisible());
    hub->getRankMainLayer()->addChild(sf::Layer::create(), 100);
    frames(1);
    EXPECT_FALSE(home->isVisible());
}

// Inputs: game mode shown, with no other screens in the build. Expected: whether start can be
// pressed.
TEST_F(HubContentTest, StartIsDisabledForModesWhoseScreensAreMissing) {
    struct Case {
        int mode;
        bool enabled;
    };
    const Case cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
    MainLayer* hub = openHub();
    hub->EnterRankLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        data().m_gameMode = static_cast<GameMode>(c.mode);
        frames(1);
        EXPECT_EQ(hub->getStartItem()->isEnabled(), c.enabled);
    }
    // A disabled start spends nothing.
    data().m_gameMode = GameMode::Time;
    frames(1);
    tapNode(hub->getStartItem());
    EXPECT_EQ(data().getPhysical(), 5);
    EXPECT_FALSE(hub->isEnterTimeProp());
    EXPECT_NE(hub->getRankMainLayer(), nullptr);
}

TEST_F(HubContentTest, PkPathSwitchesContentAndButtons) {
    useFakeScreens();
    MainLayer* hub = openHub();
    hub->EnterRankLayer();
    // The title menu's PK button sets the mode before it opens the PK leaderboard.
    data().m_gameMode = GameMode::Pk;
    hub->EnterPkRankLayer();
    frames(1);
    EXPECT_EQ(hub->getStartItem(), nullptr);
    EXPECT_EQ(hub->getRankMainLayer(), nullptr);
    ASSERT_NE(hub->getPkEnterItem(), nullptr);
    EXPECT_TRUE(hub->getPkEnterItem()->isEnabled());
    ASSERT_NE(hub->getPkRankLayer(), nullptr);
    EXPECT_EQ(hub->getChildByTag(MainLayer::kPkRankTag), hub->getPkRankLayer());
    auto* bar = dynamic_cast<TopCoin*>(hub->getPkRankLayer()->getChildByTag(MainLayer::kPkRankBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getVariant(), 1);

    tapNode(hub->getPkEnterItem());
    EXPECT_EQ(hub->getPkRankLayer(), nullptr);
    ASSERT_NE(hub->getPkSelectLayer(), nullptr);
    EXPECT_NE(hub->getPkEnterItem(), nullptr);

    hub->EnterTimeProp();
    EXPECT_EQ(hub->getPkSelectLayer(), nullptr);
    EXPECT_EQ(hub->getPkEnterItem(), nullptr);
    EXPECT_NE(MainLayer::m_timePropLayer, nullptr);
    ASSERT_NE(hub->getStartItem(), nullptr);
    frames(1);
    EXPECT_TRUE(hub->getStartItem()->isEnabled());

    // Start in a PK game goes to the opponent search; a second search replaces the first.
    tapNode(hub->getStartItem());
    sf::Node* search = hub->getSearchLayer();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(MainLayer::m_timePropLayer, nullptr);
    hub->EnterSearchLayer();
    EXPECT_NE(hub->getSearchLayer(), search);
    EXPECT_EQ(search->getParent(), nullptr);
}

TEST_F(HubContentTest, PkEnterIsDisabledWithoutTheStakeScreen) {
    MainLayer* hub = openHub();
    hub->EnterPkRankLayer();
    frames(1);
    ASSERT_NE(hub->getPkEnterItem(), nullptr);
    EXPECT_FALSE(hub->getPkEnterItem()->isEnabled());
    tapNode(hub->getPkEnterItem());
    EXPECT_EQ(hub->getPkSelectLayer(), nullptr);
}

TEST_F(HubContentTest, HubTouchHandlerSwallowsOnlyWhileListening) {
    useFakeScreens();
    MainLayer* hub = openHub();
    EXPECT_TRUE(hub->isEventListening());
    hub->EnterTimeProp();
    EXPECT_FALSE(hub->isEventListening());
}

// An old hub going away after a newer one opened its prop screen leaves the newer one's pointer.
TEST_F(HubContentTest, OldHubClearsOnlyItsOwnClassWidePointers) {
    useFakeScreens();
    MainLayer* old = openHub();
    old->EnterTimeProp();
    old->enterPackageLayer();
    MainLayer* fresh = openHub();
    fresh->EnterTimeProp();
    sf::Node* freshProps = MainLayer::m_timePropLayer;
    fresh->enterPackageLayer();
    sf::LayerColor* freshPackage = MainLayer::m_packageLayer;
    old->removeFromParent();
    frames(2);
    EXPECT_EQ(MainLayer::m_timePropLayer, freshProps);
    EXPECT_EQ(MainLayer::m_packageLayer, freshPackage);
    fresh->removeFromParent();
    frames(2);
    EXPECT_EQ(MainLayer::m_timePropLayer, nullptr);
    EXPECT_EQ(MainLayer::m_packageLayer, nullptr);
}

TEST_F(HubContentTest, MissingScreensLeaveTheContentAsItIs) {
    MainLayer* hub = openHub();
    hub->EnterRankLayer();
    RankMainLayer* page = hub->getRankMainLayer();
    hub->EnterTimeProp();
    hub->EnterSearchLayer();
    hub->EnterPkSelectLayer();
    EXPECT_EQ(hub->getRankMainLayer(), page);
    EXPECT_EQ(MainLayer::m_timePropLayer, nullptr);
}

// Inputs: stored avatar number. Expected: the picture shown in the corner.
TEST_F(HubContentTest, AvatarShowsTheStoredPicture) {
    struct Case {
        int head;
        const char* picture;
    };
    const Case cases[] = {{1, "MainUi/Head/head_1.png"}, {17, "MainUi/Head/head_17.png"}, {0, "MainUi/Head/head_1.png"},
                          {21, "MainUi/Head/head_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        data().setHead(c.head);
        MainLayer* hub = openHub();
        EXPECT_EQ(hub->getHead()->getTexture()->getPath(), c.picture);
        const sf::Vec2 at = sftest::worldCentre(hub->getHead());
        EXPECT_NEAR(at.x, hub->getHead()->getContentSize().width - 20.0f, 0.5f);
        hub->removeFromParent();
    }
    MainLayer* hub = openHub();
    hub->setNewHead(9);
    EXPECT_EQ(hub->getHead()->getTexture()->getPath(), "MainUi/Head/head_9.png");
}

TEST_F(HubContentTest, AvatarOpensOneProfileWhenTheBuildHasOne) {
    MainLayer* given = nullptr;
    std::vector<sf::Node*> opened;
    HubScreens::get().profile = [&](MainLayer* hub) -> sf::Node* {
        given = hub;
        opened.push_back(sf::Layer::create());
        return opened.back();
    };
    MainLayer* hub = openHub();
    frames(1);
    tapNode(hub->getHead());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(given, hub);
    // Over the whole screen: on the hub's scene, not below the hub.
    EXPECT_EQ(opened[0]->getParent(), hub->getParent());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/button.ogg"});

    // Closed, it opens again; two fingers in one frame still open one.
    opened[0]->removeFromParent();
    const sf::Vec2 at = sftest::worldCentre(hub->getHead());
    director->getInputQueue()->pushTap(at, 0);
    director->getInputQueue()->pushTap(at, 1);
    frames(1);
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
