/*
 * Builds one table of screen hooks on the first get() and hands out that same changeable object
 * afterwards, so a replaced entry is seen by all later callers. Entries not filled in here, such
 * as pkRank and timeProp, stay empty and test false.
 */
#include "game/frontend/main_layer_screens.h"

#include "game/frontend/main_layer.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/profile_layer.h"
#include "game/progress/dress_up_layer.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/task_layer.h"

namespace {

// Held here until the time-prop screen keeps them itself.
int& propCountStore() {
    // Returned by reference, so callers write through the accessor, and the value outlives any
    // single hub.
    static int count = 0;
    return count;
}

bool& showPackageStore() {
    static bool show = true;
    return show;
}

HubScreens makeScreens() {
    HubScreens screens;
    screens.selectedPropCount = propCountStore;
    screens.isShowPackage = showPackageStore;
    screens.profile = [](MainLayer* hub) -> sf::Node* { return InfoLayer::create(hub); };
    screens.starUpgrade = []() -> sf::Node* { return StrengLayer::create(); };
    screens.starDress = []() -> sf::Node* { return DressUpLayer::create(); };
    screens.tasks = [](TopCoin* bar) -> sf::Node* { return TaskLayer::create(bar); };
    screens.showTitleMenu = []() {
        if (g_pSceneMainMenu != nullptr) g_pSceneMainMenu->EnterMenuLayer();
    };
    return screens;
}

}  // namespace

HubScreens& HubScreens::get() {
    static HubScreens screens = makeScreens();
    return screens;
}
