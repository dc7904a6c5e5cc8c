// The front-end screens drawn with the game's art on the headless renderer: boot, title menu,
// its pop-ups, the daily reward, the mode select and the settlement in its states. Each picture
// goes to build/<preset>/shots/ for a person to look at; a screen that asked for a file the
// resource folder lacks fails its test.

#include <string>

#include "common/render_fixture.h"
#include "engine/render/missing_assets.h"
#include "game/progress/settlement_layer.h"
#include "menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;

class MenuScreenshots : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        sf::MissingAssets::reset();
    }
    void shot(const std::string& name) {
        director->drawScene();
        sf::testing::saveShot(*platform, name);
        EXPECT_EQ(sf::MissingAssets::count(), 0) << name << " lacks " << sf::MissingAssets::paths().front();
    }
    SettlementLayer* settle(int mode) {
        data().m_gameMode = static_cast<GameMode>(mode);
        MainMenuScene* scene = boot();
        auto* layer = SettlementLayer::create();
        scene->addChild(layer, 100, kSettlementTag);
        seconds(2);
        return layer;
    }
};

TEST_F(MenuScreenshots, BootTitleAndPopups) {
    sf::TextureCache::getInstance().setWaitForLoads(false);
    MainMenuScene* scene = MainMenuScene::create();
    director->runWithScene(scene);
    for (int i = 0; i < 40; ++i) scene->loadingCallback(nullptr, i);
    shot("frontend_boot.png");
    sf::TextureCache::getInstance().setWaitForLoads(true);
    for (int i = 40; i < 89; ++i) scene->loadingCallback(nullptr, i);
    seconds(0.6);
    shot("frontend_daily.png");
    tap(140, 60);
    seconds(0.3);
    shot("frontend_title.png");
    tap(240, 50);
    shot("frontend_help.png");
    tap(440, 660);
    tap(340, 50);
    shot("frontend_about.png");
    tap(450, 660);
    tap(430, 150);
    shot("frontend_package.png");
    tap(420, 610);
    data().setDiamond(3);
    key(sf::KeyCode::Back);
    shot("frontend_exit_prompt.png");
}

// Day 7 on offer, with too few diamonds to double it: the long red cell and the shortage tip.
TEST_F(MenuScreenshots, DailyRewardOnDaySevenShortOfDiamonds) {
    data().setDailyRewardNum(7);
    data().setDailyLandTime(data().getDateNumber() - 1);
    data().setDiamond(3);
    sf::TextureCache::getInstance().setWaitForLoads(true);
    MainMenuScene* scene = MainMenuScene::create();
    director->runWithScene(scene);
    for (int i = 0; i < 89; ++i) scene->loadingCallback(nullptr, i);
    seconds(0.6);
    shot("frontend_daily_seven.png");
    tap(340, 60);
    seconds(0.2);
    shot("frontend_daily_seven_short.png");
}

TEST_F(MenuScreenshots, ModeSelectAndLevelStart) {
    bootToTitle();
    tap(240, 300);
    seconds(0.6);
    shot("frontend_mode_select.png");
    tap(240, 400);
    shot("frontend_level_start.png");
}

TEST_F(MenuScreenshots, SettlementStates) {
    data().setFirstExp(1);
    data().m_levelScore = 4800;
    data().setCurLevel(11);
    SettlementLayer* layer = settle(2);
    shot("frontend_settlement_level.png");
    ASSERT_TRUE(layer->getResult().levelUp);
    layer->enterMainLayer();
    seconds(1);
    shot("frontend_settlement_levelup.png");
}

TEST_F(MenuScreenshots, SettlementAtTheTopLevel) {
    data().setPersonLv(30);
    data().m_classicScore = 12345;
    settle(1);
    shot("frontend_settlement_top_level.png");
}

}  // namespace
