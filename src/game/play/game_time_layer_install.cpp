/*
 * Hands GameScene a builder that makes the layer on demand, and adds the time-prop screen to the
 * hub's screens.
 */
#include "game/play/game_time_layer_install.h"

#include "game/frontend/main_layer_screens.h"
#include "game/play/game_scene.h"
#include "game/play/game_time_layer.h"
#include "game/play/time_prop_screens.h"

void installTimeMode() {
    GameScene::setTimeLayerBuilder([]() -> sf::Node* { return GameTimeLayer::create(); });
    installTimePropScreen(HubScreens::get());
}
