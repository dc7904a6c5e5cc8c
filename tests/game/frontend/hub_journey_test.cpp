// The hub inside the real front-end scene: in from the title menu's routes, a level game started
// from the leaderboards, home back to a fresh title menu, and the screens of the leaderboard page
// and the avatar opening over it.

#include "engine/core/director.h"
#include "engine/render/menu_item.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_routes.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/profile_layer.h"
#include "game/play/game_scene.h"
#include "game/progress/dress_up_layer.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/task_layer.h"
#include "game/rank/rank_layer.h"
#include "game/rank/rank_main_layer.h"
#include "menu_fixture.h"

namespace frontend_test {
namespace {

class HubJourneyTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // The base SetUp sets hubLayerFactory() to null, so the hub is installed only after it has
        // run.
        installHub();
        data().setPlayerName("Ada");
    }
    // The bounding box is in the parent's coordinates, so its centre is converted through the
    // parent and not through the node: a box at (10, 20) of size 100 by 40 is tapped at the
    // parent's point (60, 40). The node must have a parent. tap() also runs one frame, so the
    // press has been handled on return.
    void tapNode(sf::Node* node) {
        const sf::Rect box = node->getBoundingBox();
        const sf::Vec2 at = node->getParent()->convertToWorldSpace(
            sf::Vec2(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f));
        tap(at.x, at.y);
    }
    MainLayer* hubOf(MainMenuScene* scene) { return dynamic_cast<MainLayer*>(scene->getMainLayer()); }
};

TEST_F(HubJourneyTest, LeaderboardsToALevelGame) {
    bootToTitle();
    MainLayer* hub = openHub(HubRoute::Leaderboards);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(g_pSceneMainMenu->getMenuLayer(), nullptr);
    EXPECT_TRUE(hub->isEventListening());
    frames(1);
    RankLayer* board = hub->getRankMainLayer()->getRankLayer();
    tapNode(board->getTab(RankBoard::Level));
    EXPECT_EQ(data().m_gameMode, GameMode::Level);
    tapNode(hub->getStartItem());
    frames(1);
    EXPECT_NE(dynamic_cast<GameScene*>(director->getRunningScene()), nullptr);
    // A level start costs one point, so 4 here means the fresh save began with 5.
    EXPECT_EQ(data().getPhysical(), 4);
}

TEST_F(HubJourneyTest, HomeShowsAFreshTitleMenu) {
    bootToTitle();
    MainLayer* hub = openHub(HubRoute::Leaderboards);
    ASSERT_NE(hub, nullptr);
    frames(1);
    sf::Node* home = hub->getRankMainLayer()->getRankLayer()->getHomeItem();
    ASSERT_TRUE(hub->getRankMainLayer()->getRankLayer()->getHomeItem()->isEnabled());
    tapNode(home);
    // tapNode() has already run the frame that handles the press; two more give the change of
    // layers time to finish before both pointers are read.
    frames(2);
    EXPECT_NE(g_pSceneMainMenu->getMenuLayer(), nullptr);
    EXPECT_EQ(g_pSceneMainMenu->getMainLayer(), nullptr);
}

TEST_F(HubJourneyTest, RoutesMissingFromTheBuildLeaveTheTitleMenu) {
    bootToTitle();
    // The menu has to survive the first refusal, because the second route is tried on the same
    // scene without booting again.
    for (HubRoute route : {HubRoute::PkLeaderboard, HubRoute::TimeProps}) {
        EXPECT_FALSE(canOpenHub(route));
        EXPECT_EQ(openHub(route), nullptr);
        EXPECT_NE(g_pSceneMainMenu->getMenuLayer(), nullptr);
    }
}

TEST_F(HubJourneyTest, PageScreensAndProfileOpenOverTheHub) {
    bootToTitle();
    MainLayer* hub = openHub(HubRoute::Leaderboards);
    ASSERT_NE(hub, nullptr);
    frames(1);
    RankMainLayer* page = hub->getRankMainLayer();
    tapNode(page->getTaskButton());
    EXPECT_EQ(count<TaskLayer>(page), 1);
    // Each screen is taken away by hand before the next button is tapped, so every tap meets a
    // bare page.
    find<TaskLayer>(page)->removeFromParent();
    frames(1);
    tapNode(page->getUpgradeButton());
    EXPECT_EQ(count<StrengLayer>(page), 1);
    find<StrengLayer>(page)->removeFromParent();
    frames(1);
    tapNode(page->getDressButton());
    EXPECT_EQ(count<DressUpLayer>(page), 1);
    find<DressUpLayer>(page)->removeFromParent();
    frames(1);
    tapNode(hub->getHead());
    // The profile hangs from the hub, not from the leaderboard page, so the count starts at the
    // hub.
    EXPECT_EQ(count<InfoLayer>(hub), 1);
}

// The profile's and the tasks' close buttons hang over the light dim where the page's home
// button lies: it hides while either is open and comes back when it closes.
TEST_F(HubJourneyTest, HomeButtonHidesUnderTheTasksAndTheProfile) {
    bootToTitle();
    MainLayer* hub = openHub(HubRoute::Leaderboards);
    ASSERT_NE(hub, nullptr);
    frames(1);
    RankMainLayer* page = hub->getRankMainLayer();
    sf::Node* home = page->getRankLayer()->getHomeItem();
    ASSERT_TRUE(home->isVisible());
    tapNode(page->getTaskButton());
    frames(1);
    EXPECT_FALSE(home->isVisible());
    // The layer is removed directly and not through its close button, so the home button's return
    // has to follow from the layer going away, whatever removed it.
    find<TaskLayer>(page)->removeFromParent();
    frames(1);
    EXPECT_TRUE(home->isVisible());
    // The second half repeats the check for an overlay opened by the hub itself, outside the page
    // that holds the home button.
    tapNode(hub->getHead());
    frames(1);
    EXPECT_FALSE(home->isVisible());
    find<InfoLayer>(hub)->removeFromParent();
    frames(1);
    EXPECT_TRUE(home->isVisible());
}

}  // namespace
}  // namespace frontend_test
