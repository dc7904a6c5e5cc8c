// The profile and the avatar chooser over it, as a player sees them.

#include "engine/render/layer_color.h"
#include "game/data/game_data.h"
#include "game/frontend/avatar_layer.h"
#include "game/frontend/profile_layer.h"
#include "game/progress/upgrade_screenshot.h"

namespace {

using sftest::ScreenshotTest;

TEST_F(ScreenshotTest, Profile) {
    scene->addChild(sf::LayerColor::create(sf::Color4B(60, 120, 200, 255)));
    data().setPlayerName("Nova Finch");
    data().setPersonLv(4);
    // Without this flag, opening the profile counts as the first visit and sets the experience
    // back to zero, which would empty the bar in the picture.
    data().setFirstExp(1);
    // Two thirds of the way from level 4 to level 5. Multiplying before dividing matters in
    // integers: a span of 100 gives 66, while 2 / 3 taken first would give 0.
    data().setExp(data().getExpByLv(4) + (data().getExpByLv(5) - data().getExpByLv(4)) * 2 / 3);
    data().setHead(7);
    data().m_gameMode = GameMode::Classic;
    data().setClassicHighest(48230);
    data().setClassicWeekHighest(12040);
    scene->addChild(InfoLayer::create(nullptr));
    seconds(0.3);
    shot("profile.png");
}

TEST_F(ScreenshotTest, AvatarChooser) {
    scene->addChild(sf::LayerColor::create(sf::Color4B(60, 120, 200, 255)));
    data().setPlayerName("Nova Finch");
    InfoLayer* profile = InfoLayer::create(nullptr);
    scene->addChild(profile);
    HeadLayer* chooser = HeadLayer::create(nullptr, profile);
    profile->addChild(chooser, 100);
    chooser->tapHead(9);
    seconds(0.3);
    shot("profile_avatars.png");
}

TEST_F(ScreenshotTest, AvatarChooserFromLevelTwenty) {
    // Level 20 opens the last row; one level lower, avatar 18 would be locked and the tap on it
    // would select nothing.
    data().setPersonLv(20);
    InfoLayer* profile = InfoLayer::create(nullptr);
    scene->addChild(profile);
    HeadLayer* chooser = HeadLayer::create(nullptr, profile);
    profile->addChild(chooser, 100);
    chooser->tapHead(18);
    seconds(0.1);
    shot("profile_avatars_open.png");
}

}  // namespace
