/*
 * Turns a route into a hub on show: a route whose screen entry is empty is refused, the front-end
 * scene is told to enter its main layer, and the matching content switch is called on the hub
 * found there. The scene is reached through a global, so no route opens before it exists.
 */
#include "game/frontend/main_layer_routes.h"

#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/main_menu_scene.h"

void installHub() {
    hubLayerFactory() = []() -> sf::Layer* {
        MainLayer* hub = MainLayer::create();
        if (hub != nullptr) hub->setEventListening(true);
        return hub;
    };
}

bool canOpenHub(HubRoute route) {
    const HubScreens& screens = HubScreens::get();
    switch (route) {
        case HubRoute::Leaderboards: return true;
        case HubRoute::PkLeaderboard: return static_cast<bool>(screens.pkRank);
        case HubRoute::TimeProps: return static_cast<bool>(screens.timeProp);
    }
    return false;
}

MainLayer* openHub(HubRoute route) {
    if (!canOpenHub(route) || g_pSceneMainMenu == nullptr) return nullptr;
    // Covers a launch that did not install the factory; it must be set before the scene is asked
    // for a hub.
    if (!hubLayerFactory()) installHub();
    g_pSceneMainMenu->EnterMainLayer();
    // The cast gives null when the scene holds no layer or one of another type.
    auto* hub = dynamic_cast<MainLayer*>(g_pSceneMainMenu->getMainLayer());
    if (hub == nullptr) return nullptr;
    switch (route) {
        case HubRoute::Leaderboards:
            hub->EnterRankLayer();
            break;
        case HubRoute::PkLeaderboard:
            hub->EnterPkRankLayer();
            break;
        case HubRoute::TimeProps: {
            hub->EnterTimeProp();
            hub->setEnterTimeProp(true);
            const HubScreens& screens = HubScreens::get();
            if (MainLayer::m_timePropLayer != nullptr && screens.createRandProp) {
                screens.createRandProp(MainLayer::m_timePropLayer);
            }
            break;
        }
    }
    return hub;
}
