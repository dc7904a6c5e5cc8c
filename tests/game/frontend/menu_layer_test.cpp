/*
 * Drives the title menu from outside: tests tap fixed screen points through the input queue, then
 * read the save data, the pictures shown and the music. Tests that tap start from bootToTitle(),
 * which marks the daily reward as claimed so that its pop-up does not cover the menu. The daily
 * and weekly checks run while a MenuLayer is being created, so their tests build menus directly
 * and never put them on the scene. The gift package's button and pop-up are static members of
 * MenuLayer, shared by successive menus, which is why some tests replace the menu and look at them
 * again.
 */
#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "game/frontend/single_model_layer.h"
#include "game/progress/daily_land_layer.h"
#include "menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;
using frontend_test::kToday;

// Screen points that must lie on the two buttons; if the layout moves, these have to move with it.
constexpr float kSoundX = 440, kSoundY = 50;
constexpr float kPackageX = 430, kPackageY = 150;

class MenuLayerTest : public FrontEndTest {};

TEST_F(MenuLayerTest, FirstMenuNamesThePlayerOnceFromTheFirstTwentyRows) {
    EXPECT_EQ(data().getFirstGame(), 0);
    boot();
    const std::string name = data().getPlayerName();
    EXPECT_EQ(data().getFirstGame(), 1);
    bool found = false;
    // The name is random, so the test asks only whether it can be built from the first 20 surnames
    // and first 20 names, 400 pairs with rows counted from 1. Both loops stop at the first match.
    for (int a = 1; a <= 20 && !found; ++a) {
        for (int b = 1; b <= 20 && !found; ++b) {
            found = name == data().getRandSurname(a) + data().getRandName(b);
        }
    }
    EXPECT_TRUE(found) << name;
    // Neither a second menu in the same run nor a new launch may draw another name.
    g_pSceneMainMenu->EnterMenuLayer();
    relaunch();
    boot();
    EXPECT_EQ(data().getPlayerName(), name);
}

TEST_F(MenuLayerTest, EveryMenuClearsAnAbandonedTimeStart) {
    // A 1 left behind by a time start that never became a game; building the menu during boot puts
    // it back to 0.
    data().setTimeReducePhysical(1);
    boot();
    EXPECT_EQ(data().getTimeReducePhysical(), 0);
}

// Inputs: the last claim date and streak day. Expected: whether the daily pop-up opens and the
// streak day afterwards.
TEST_F(MenuLayerTest, DailyCheckOpensThePopupAndRestartsTheStreakAfterAGap) {
    // Dates are plain yyyymmdd numbers. That explains the last row: 20240201 minus 20240131 is 70
    // and not 1, so consecutive days across a month end break the streak.
    const struct {
        int today;
        int lastClaim;
        bool shown;
        int streak;
    } cases[] = {
        {kToday, kToday - 1, true, 4},  // yesterday: the streak goes on
        {kToday, 0, true, 1},           // never claimed
        {kToday, kToday - 2, true, 1},  // a missed day
        {kToday, kToday, false, 4},     // claimed today
        {20240201, 20240131, true, 1},  // month end to month start counts as a gap
    };
    for (const auto& c : cases) {
        setDate(c.today);
        data().setDailyLandTime(c.lastClaim);
        // Every case starts from day 4, so 4 afterwards means the streak was left alone and 1
        // means it was restarted.
        data().setDailyRewardNum(4);
        MenuLayer* menu = MenuLayer::create();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(find<DailyLandLayer>(menu) != nullptr, c.shown) << c.lastClaim;
        EXPECT_EQ(data().getDailyRewardNum(), c.streak) << c.lastClaim;
    }
}

TEST_F(MenuLayerTest, WeeklyCheckResetsTheWeeklyBestsAfterSevenDays) {
    // The boot comes first so that the week is already being counted before the clock moves.
    boot();
    data().setClassicWeekHighest(500);
    // One hour short of seven days, so the best must stay. The further 3600 seconds reach exactly
    // seven days, which already counts as a new week.
    sf::Clock::advance(6 * 86400 + 23 * 3600);
    MenuLayer::create();
    EXPECT_EQ(data().getClassicWeekHighest(), 500);
    sf::Clock::advance(3600);
    MenuLayer::create();
    EXPECT_EQ(data().getClassicWeekHighest(), 0);
}

TEST_F(MenuLayerTest, SoundSwitchFlipsOnAReleaseInsideOnly) {
    MenuLayer* menu = bootToTitle();
    sf::Sprite* button = findSprite(menu, "MainUi/MainPage/menu_btn_set_normal.png");
    ASSERT_NE(button, nullptr);
    tap(kSoundX, kSoundY);
    // The switch reads 1 for off and 0 for on, and the "click" picture is the resting picture
    // while the sound is off.
    EXPECT_EQ(data().getAudioSwitch(), 1);
    EXPECT_EQ(button->getTexture()->getPath(), "MainUi/MainPage/menu_btn_set_click.png");
    EXPECT_FALSE(audio().isMusicPlaying());

    // Pressed: the other picture; released outside: nothing changes, the picture comes back.
    down(kSoundX, kSoundY);
    EXPECT_EQ(button->getTexture()->getPath(), "MainUi/MainPage/menu_btn_set_normal.png");
    // 200 units higher is off the button, so the release cancels the press.
    up(kSoundX, kSoundY + 200);
    EXPECT_EQ(data().getAudioSwitch(), 1);
    EXPECT_EQ(button->getTexture()->getPath(), "MainUi/MainPage/menu_btn_set_click.png");

    tap(kSoundX, kSoundY);
    EXPECT_EQ(data().getAudioSwitch(), 0);
    EXPECT_EQ(audio().currentMusic(), "Music/1.ogg");
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(MenuLayerTest, GiftPackageOffersThreeRowsThenGoes) {
    MenuLayer* menu = bootToTitle();
    // The package counter is also the number in the picture's name: 17, 18 and 19 stand for table
    // rows 1, 2 and 3, hence step - 16 below.
    for (int step = 17; step <= 19; ++step) {
        ASSERT_NE(MenuLayer::m_spritePackage, nullptr) << step;
        tap(kPackageX, kPackageY);
        ASSERT_NE(MenuLayer::m_packageLayer, nullptr) << step;
        EXPECT_NE(findSprite(MenuLayer::m_packageLayer, "MainUi/Store/package_word" + std::to_string(step) + ".png"),
                  nullptr);
        const int row = step - 16;
        // Balances are read before confirming, so the checks below compare what was added with the
        // row's amounts and do not depend on the fresh save's values.
        const int coins = data().getCoin();
        const int diamonds = data().getDiamond();
        const int stamina = data().getPhysical();
        const auto texts = labelTexts(MenuLayer::m_packageLayer);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "X " + std::to_string(data().getPackageCoin(row))), texts.end());
        tap(240, 260);
        // A late second confirm (a second finger on the same button) grants nothing more.
        menu->buyPackage();
        EXPECT_EQ(MenuLayer::m_packageLayer, nullptr);
        EXPECT_EQ(data().getCoin(), coins + data().getPackageCoin(row)) << step;
        EXPECT_EQ(data().getDiamond(), diamonds + data().getPackageDiamond(row)) << step;
        EXPECT_EQ(data().getPhysical(), stamina + data().getPackagePhysical(row)) << step;
        // Each purchase moves the counter on by one; at 20 no row is left and the button goes.
        EXPECT_EQ(data().getPackageTime(), step + 1);
    }
    EXPECT_EQ(MenuLayer::m_spritePackage, nullptr);
    EXPECT_EQ(findSprite(menu, "MainUi/Store/package_btn.png"), nullptr);
    // A new menu must read the finished counter and not bring the button back.
    g_pSceneMainMenu->EnterMenuLayer();
    EXPECT_EQ(MenuLayer::m_spritePackage, nullptr);
    EXPECT_EQ(findSprite(g_pSceneMainMenu->getMenuLayer(), "MainUi/Store/package_btn.png"), nullptr);
}

TEST_F(MenuLayerTest, ClosingThePackageGrantsNothing) {
    bootToTitle();
    tap(kPackageX, kPackageY);
    const int coins = data().getCoin();
    tap(420, 610);
    EXPECT_EQ(MenuLayer::m_packageLayer, nullptr);
    EXPECT_EQ(data().getCoin(), coins);
    // The counter stays at 17, so the same row is still on offer.
    EXPECT_EQ(data().getPackageTime(), 17);
}

TEST_F(MenuLayerTest, AnOldMenuGoingAwayLeavesTheNewMenusPackageButton) {
    MenuLayer* old = bootToTitle();
    ASSERT_NE(old, nullptr);
    g_pSceneMainMenu->EnterMenuLayer();
    frames(2);  // the old menu is freed at the end of the frame
    // The old menu is destroyed after the new one has stored its button in the shared static, so
    // its clean-up must not clear a pointer that is no longer its own.
    ASSERT_NE(MenuLayer::m_spritePackage, nullptr);
    EXPECT_EQ(MenuLayer::m_spritePackage->getParent(), g_pSceneMainMenu->getMenuLayer());
    tap(kPackageX, kPackageY);
    EXPECT_NE(MenuLayer::m_packageLayer, nullptr);
}

TEST_F(MenuLayerTest, HelpOpensOnTheModesPageAndTheTabsSwitchPages) {
    MenuLayer* menu = bootToTitle();
    tap(240, 50);
    EXPECT_NE(findSprite(menu, "MainUi/Help/help_content_mode.png"), nullptr);
    tap(145, 562);  // rules tab
    EXPECT_NE(findSprite(menu, "MainUi/Help/help_content_rule.png"), nullptr);
    tap(145, 562);  // the page already shown: nothing
    EXPECT_NE(findSprite(menu, "MainUi/Help/help_content_rule.png"), nullptr);
    tap(335, 562);  // modes tab
    EXPECT_NE(findSprite(menu, "MainUi/Help/help_content_mode.png"), nullptr);
    // While the pop-up is open the menu's buttons below take nothing.
    tap(kSoundX, kSoundY);
    EXPECT_EQ(data().getAudioSwitch(), 0);
    tap(440, 660);  // close
    EXPECT_EQ(findSprite(menu, "MainUi/Help/info_bg.png"), nullptr);
}

TEST_F(MenuLayerTest, AboutOpensAndCloses) {
    MenuLayer* menu = bootToTitle();
    tap(340, 50);
    EXPECT_NE(findSprite(menu, "MainUi/About/tipWord.png"), nullptr);
    tap(450, 660);
    EXPECT_EQ(findSprite(menu, "MainUi/About/tipWord.png"), nullptr);
}

TEST_F(MenuLayerTest, SinglePlayerHidesTheMenuUnderTheModeSelect) {
    MenuLayer* menu = bootToTitle();
    tap(240, 300);
    // The menu is only hidden, not removed; the mode select is a child of the scene beside it,
    // found by its tag.
    EXPECT_FALSE(menu->isVisible());
    sf::Node* modes = g_pSceneMainMenu->getChildByTag(1000);
    ASSERT_NE(dynamic_cast<SingleModelLayer*>(modes), nullptr);
    EXPECT_EQ(modes->getLocalZOrder(), 100);
}

TEST_F(MenuLayerTest, LeaderboardOpensTheHubAndPkWaitsForItsScreen) {
    MenuLayer* menu = bootToTitle();
    tap(240, 400);  // the PK leaderboard is not in this build: the button takes nothing
    EXPECT_EQ(data().getPkOrRankLayer(), 0);
    // It is the same menu object, so the refused button did not even rebuild it.
    EXPECT_EQ(g_pSceneMainMenu->getMenuLayer(), menu);

    tap(240, 200);
    EXPECT_EQ(data().getPkOrRankLayer(), 1);
    EXPECT_EQ(g_pSceneMainMenu->getMenuLayer(), nullptr);
    ASSERT_NE(g_pSceneMainMenu->getMainLayer(), nullptr);
    // On the first run the level board is generated for the hub to show.
    EXPECT_GT(data().getLevelRankData(1).m_score, 0);
}

}  // namespace
