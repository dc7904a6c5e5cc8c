// The daily task popup, the star upgrade screen and the dress-up screen as a player sees them.

#include "engine/render/layer_color.h"
#include "game/data/game_data.h"
#include "game/frontend/top_coin.h"
#include "game/progress/dress_up_layer.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/task_layer.h"
#include "game/progress/upgrade_screenshot.h"

namespace {

using sftest::ScreenshotTest;

// Puts chosen progress into the record, adds one progression screen to the scene, lets it run for
// a moment and has shot() draw and save the picture. The record is filled before create(), so each
// screen opens on the prepared state. Apart from the fixture's own setup check, a test fails here
// only over a missing asset; how the screens look is left to the person viewing them.
TEST_F(ScreenshotTest, TaskPopup) {
    scene->addChild(sf::LayerColor::create(sf::Color4B(60, 120, 200, 255)));
    TopCoin* bar = makeBar(1);
    // Task 3 of the table, five time-mode games, with four played.
    data().setDaliyTime(data().getDateNumber());
    data().setDaliyNum(2);
    data().setCurTask(3);
    // Four of five leaves the task one game short. The first argument is not the task number: task
    // 3 keeps its count under 1.
    data().setEveryTaskPro(1, 4);
    scene->addChild(TaskLayer::create(bar), 100);
    seconds(0.7);
    shot("task_popup.png");
}

TEST_F(ScreenshotTest, TaskPopupWithItsReward) {
    scene->addChild(sf::LayerColor::create(sf::Color4B(60, 120, 200, 255)));
    data().setDaliyTime(data().getDateNumber());
    data().setDaliyNum(4);
    data().setCurTask(7);
    data().setEveryTaskPro(7, 1);
    // The popup is also built without a currency bar.
    scene->addChild(TaskLayer::create(nullptr), 100);
    seconds(0.7);
    shot("task_popup_receive.png");
}

TEST_F(ScreenshotTest, TaskPopupDayDone) {
    scene->addChild(sf::LayerColor::create(sf::Color4B(60, 120, 200, 255)));
    data().setDaliyTime(data().getDateNumber());
    data().setDaliyNum(6);
    scene->addChild(TaskLayer::create(nullptr), 100);
    seconds(0.7);
    shot("task_popup_done.png");
}

TEST_F(ScreenshotTest, StarUpgrade) {
    // For red, nextLookImage() is expected to give a different next look at 7 and at 12 and none
    // at 22, so these levels cover three stages.
    data().setStarLevel(0, 7);
    data().setStarLevel(3, 12);
    data().setStarLevel(4, 22);
    scene->addChild(StrengLayer::create(), 100);
    seconds(0.3);
    shot("upgrade_screen.png");
}

TEST_F(ScreenshotTest, StarUpgradeAtTheTop) {
    data().setStarLevel(5, 30);
    scene->addChild(StrengLayer::create(), 100);
    seconds(0.3);
    shot("upgrade_screen_top.png");
}

TEST_F(ScreenshotTest, DressUp) {
    data().setStarLevel(0, 12);
    data().setStarLevel(1, 6);
    data().setStarDressNum(0, 15);
    data().setStarDressNum(1, 10);
    scene->addChild(DressUpLayer::create(), 100);
    seconds(0.3);
    shot("dress_screen.png");
}

}  // namespace
