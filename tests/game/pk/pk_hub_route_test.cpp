// The PK route through the hub with the time mode and the PK screens installed, as at launch:
// title menu -> PK leaderboard -> stake selection -> time-prop screen -> opponent search -> PK
// game -> PK settlement -> title menu, driven by taps.

#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/top_coin.h"
#include "game/pk/pk_fixture.h"
#include "game/pk/pk_rank_layer.h"
#include "game/pk/pk_screens.h"
#include "game/pk/pk_select_layer.h"
#include "game/pk/search_layer.h"
#include "game/play/game_scene.h"
#include "game/play/game_time_layer.h"
#include "game/play/game_time_layer_install.h"
#include "game/pk/pk_settle_layer.h"
#include "game/play/play_handoff.h"
#include "game/frontend/front_end.h"

namespace {

class PkHubRoute : public pktest::PkTest {
protected:
    void SetUp() override {
        PkTest::SetUp();
        m_screens = HubScreens::get();
        m_factory = hubLayerFactory();
        installFrontEnd();
        installTimeMode();
        installPkScreens();
    }
    void TearDown() override {
        HubScreens::get() = m_screens;
        hubLayerFactory() = m_factory;
        GameScene::setTimeLayerBuilder(nullptr);
        GameTimeLayer::setPkSettlement(nullptr);
        PlayHandoff::setMenuScene(nullptr);
        PlayHandoff::setSettlement(nullptr);
        PlayHandoff::setMenuShower(nullptr);
        PkTest::TearDown();
    }
    MainLayer* hub(MainMenuScene* menu) { return dynamic_cast<MainLayer*>(menu->getMainLayer()); }

    HubScreens m_screens;
    std::function<sf::Layer*()> m_factory;
};

TEST_F(PkHubRoute, FromTheTitleMenuIntoAPkGame) {
    data().setCoin(150);
    MainMenuScene* menu = bootFrontEnd();
    ASSERT_NE(menu->getMenuLayer(), nullptr);
    // The title menu's PK button (the first launch's daily reward covers it here).
    menu->getMenuLayer()->enterPkLayer();
    frames(1);
    MainLayer* main = hub(menu);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(data().m_gameMode, GameMode::Pk);

    auto* page = dynamic_cast<PkRankLayer*>(main->getPkRankLayer());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(main->getChildByTag(MainLayer::kPkRankTag), page);
    EXPECT_NE(dynamic_cast<TopCoin*>(page->getChildByTag(PkRankLayer::kBarTag)), nullptr);
    ASSERT_NE(main->getPkEnterItem(), nullptr);
    EXPECT_TRUE(main->getPkEnterItem()->isEnabled());

    tapNode(main->getPkEnterItem());
    auto* select = dynamic_cast<PkSelectLayer*>(main->getPkSelectLayer());
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isEventListening());
    EXPECT_EQ(main->getPkRankLayer(), nullptr);

    // The back button returns to the leaderboard; the enter button opens the stakes again.
    select->goBack();
    frames(1);
    ASSERT_NE(main->getPkRankLayer(), nullptr);
    tapNode(main->getPkEnterItem());
    select = dynamic_cast<PkSelectLayer*>(main->getPkSelectLayer());
    ASSERT_NE(select, nullptr);

    tapNode(select->getSelectButton(1));
    EXPECT_EQ(data().getCoin(), 150 - data().getPkDepleteNum(1));
    EXPECT_EQ(main->getPkSelectLayer(), nullptr);
    EXPECT_NE(MainLayer::m_timePropLayer, nullptr);
    ASSERT_NE(main->getStartItem(), nullptr);

    tapNode(main->getStartItem());
    ASSERT_NE(dynamic_cast<SearchLayer*>(main->getSearchLayer()), nullptr);
    seconds(2.5);
    EXPECT_NE(dynamic_cast<GameScene*>(director->getRunningScene()), nullptr);
    EXPECT_EQ(data().m_gameMode, GameMode::Pk);
    EXPECT_EQ(data().m_pkReward, data().getPkReward(1));
    EXPECT_FALSE(data().getPkMatchName().empty());

    // No taps: the clock runs out, the offer lapses, and the game hands over to its settlement.
    PkSettleLayer* settle = nullptr;
    for (int i = 0; i < 90 * 60 && settle == nullptr; ++i) {
        frames(1);
        if (g_pSceneMainMenu != nullptr && g_pSceneMainMenu == director->getRunningScene()) {
            settle = dynamic_cast<PkSettleLayer*>(g_pSceneMainMenu->getChildByTag(PkSettleLayer::kTag));
        }
    }
    ASSERT_NE(settle, nullptr);
    EXPECT_EQ(settle->getLocalZOrder(), PkSettleLayer::kZOrder);
    EXPECT_EQ(settle->getResult().finalScore, 0);
    EXPECT_EQ(data().getPkRankUpdate(), 1);
    MainMenuScene* after = g_pSceneMainMenu;
    seconds(3);
    tap(240, 400);
    ASSERT_NE(settle->getBackItem(), nullptr);
    tapNode(settle->getBackItem());
    frames(1);
    EXPECT_EQ(after->getChildByTag(PkSettleLayer::kTag), nullptr);
    EXPECT_NE(after->getMenuLayer(), nullptr);
}

}  // namespace
