#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/single_model_layer.h"
#include "game/progress/store_physical.h"
#include "game/play/game_scene.h"
#include "menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;

// The mode buttons are tapped at x 240 and these heights, not looked up as nodes, so a change of
// layout has to be repeated here.
constexpr float kTimeY = 630, kLevelY = 400, kClassicY = 170;
constexpr float kNewGameX = 150, kBestX = 330, kPopupButtonsY = 330;

class ModeSelectTest : public FrontEndTest {
protected:
    SingleModelLayer* openModes() {
        bootToTitle();
        tap(240, 300);
        seconds(0.6);  // the buttons slide in
        // The cast gives null when nothing, or something else, sits under tag 1000, so tests that
        // use the pointer assert on it first.
        return dynamic_cast<SingleModelLayer*>(g_pSceneMainMenu->getChildByTag(1000));
    }
    bool inGame() const { return dynamic_cast<GameScene*>(director->getRunningScene()) != nullptr; }
};

TEST_F(ModeSelectTest, ButtonsSlideInToTheCentre) {
    SingleModelLayer* modes = openModes();
    ASSERT_NE(modes, nullptr);
    int menus = 0;
    for (sf::Node* child : modes->getChildren()) {
        auto* menu = dynamic_cast<sf::Menu*>(child);
        // Menus below height 100 are not held to the centre line; Back, for one, is tapped down at
        // height 40.
        if (menu == nullptr || child->getPositionY() < 100) continue;
        EXPECT_FLOAT_EQ(child->getPositionX(), 240);
        ++menus;
    }
    // Without this count the loop would also pass on a screen with no menus at all.
    EXPECT_EQ(menus, 3);
}

TEST_F(ModeSelectTest, BackBuildsANewTitleMenu) {
    SingleModelLayer* modes = openModes();
    ASSERT_NE(modes, nullptr);
    // Kept only to compare addresses after Back; it is not dereferenced once the tap has been
    // made.
    MenuLayer* hidden = g_pSceneMainMenu->getMenuLayer();
    tap(440, 40);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(1000), nullptr);
    MenuLayer* fresh = g_pSceneMainMenu->getMenuLayer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, hidden);
    EXPECT_TRUE(fresh->isVisible());
}

TEST_F(ModeSelectTest, ClassicStartsAGameAndCostsNoStamina) {
    openModes();
    // With no stamina, reaching the game scene shows that classic mode does not ask for any.
    data().setPhysical(0);
    tap(240, kClassicY);
    frames(1);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(data().m_gameMode, GameMode::Classic);
    EXPECT_EQ(data().getPhysical(), 0);
    EXPECT_EQ(data().getEveryTaskPro(7), 1);
}

TEST_F(ModeSelectTest, NewLevelGameStartsAtLevelOneWithNoScore) {
    openModes();
    // Leftovers from an earlier run, 900 points and level 4, make the reset to 0 and level 1
    // visible.
    data().m_levelScore = 900;
    data().setCurLevel(4);
    tap(240, kLevelY);
    EXPECT_NE(find<sf::LayerColor>(g_pSceneMainMenu->getChildByTag(1000)), nullptr);
    const int stamina = data().getPhysical();
    tap(kNewGameX, kPopupButtonsY);
    frames(1);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(data().m_gameMode, GameMode::Level);
    // m_curLevel counts from 0 and m_curLevelNum from 1: a new game gives 0 and 1, a best level of
    // 7 gives 6 and 7.
    EXPECT_EQ(data().m_curLevel, 0);
    EXPECT_EQ(data().m_curLevelNum, 1);
    EXPECT_EQ(data().m_levelScore, 0);
    EXPECT_EQ(data().m_targetScore, data().getCheckScore(1));
    EXPECT_EQ(data().getPhysical(), stamina);
}

TEST_F(ModeSelectTest, BestLevelStartsThereAfterAFifthOfASecondAndOnlyOnce) {
    data().setHistoryLevel(7);
    data().setHistoryScore(5000);
    openModes();
    tap(240, kLevelY);
    tap(kBestX, kPopupButtonsY);
    // This second tap falls inside the start delay and must not start another game.
    tap(kBestX, kPopupButtonsY);
    EXPECT_FALSE(inGame());
    seconds(0.25);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(data().m_curLevel, 6);
    EXPECT_EQ(data().m_curLevelNum, 7);
    EXPECT_EQ(data().m_levelScore, 5000);
    // One game scene was built: the level-game counter rose by one.
    EXPECT_EQ(data().getEveryTaskPro(4), 1);
}

TEST_F(ModeSelectTest, StartPopupClosesAndTheModesStay) {
    SingleModelLayer* modes = openModes();
    tap(240, kLevelY);
    ASSERT_NE(modes->getWinLayer(), nullptr);
    tap(410, 525);
    EXPECT_EQ(modes->getWinLayer(), nullptr);
    EXPECT_FALSE(inGame());
}

TEST_F(ModeSelectTest, TimeModeWaitsForThePropScreen) {
    SingleModelLayer* modes = openModes();
    data().m_gameMode = GameMode::None;
    tap(240, kTimeY);
    EXPECT_EQ(data().m_gameMode, GameMode::None);  // shown disabled while the prop screen is missing
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(1000), modes);
}

class TimeModeTest : public ModeSelectTest {
protected:
    void SetUp() override {
        ModeSelectTest::SetUp();
        // The lambda keeps the layer it builds, so a non-null propScreen shows that the hub really
        // called the factory.
        HubScreens::get().timeProp = [this]() -> sf::Node* { return propScreen = sf::Layer::create(); };
    }
    void TearDown() override {
        // The registry outlives the fixture, and a lambda left in it would hold a dangling this.
        HubScreens::get().timeProp = nullptr;
        ModeSelectTest::TearDown();
    }
    sf::Node* propScreen = nullptr;
};

TEST_F(TimeModeTest, WithStaminaTheHubOpensOnThePropScreenAndNothingIsSpent) {
    openModes();
    data().setPhysical(1);
    tap(240, kTimeY);
    EXPECT_EQ(data().m_gameMode, GameMode::Time);
    // The cost of 1 is only noted here; the balance checked next is still the full 1.
    EXPECT_EQ(data().getTimeReducePhysical(), 1);
    EXPECT_EQ(data().getPhysical(), 1);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(1000), nullptr);
    ASSERT_NE(g_pSceneMainMenu->getMainLayer(), nullptr);
    EXPECT_NE(propScreen, nullptr);
}

TEST_F(TimeModeTest, WithoutStaminaTheStaminaStoreOpensOverTheModes) {
    SingleModelLayer* modes = openModes();
    data().setPhysical(0);
    tap(240, kTimeY);
    // The mode is already switched to Time although the shortage keeps the hub from opening.
    EXPECT_EQ(data().m_gameMode, GameMode::Time);
    EXPECT_EQ(g_pSceneMainMenu->getChildByTag(1000), modes);
    EXPECT_NE(find<StorePhysical>(modes), nullptr);
    EXPECT_EQ(g_pSceneMainMenu->getMainLayer(), nullptr);
}

}  // namespace
