#include "game/frontend/main_layer_screens.h"

namespace {

// Held here until the time-prop screen keeps them itself.
int& propCountStore() {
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
    return screens;
}

}  // namespace

HubScreens& HubScreens::get() {
    static HubScreens screens = makeScreens();
    return screens;
}
