/*
 * Climbs from the screen, itself included, to the nearest MainLayer.
 */
#include "game/pk/pk_hub.h"

#include "game/frontend/main_layer.h"
#include "game/frontend/main_menu_scene.h"

namespace pk {

MainLayer* hubOf(sf::Node* screen) {
    for (sf::Node* node = screen; node != nullptr; node = node->getParent()) {
        if (auto* hub = dynamic_cast<MainLayer*>(node)) return hub;
    }
    // Also reached at once when screen is null.
    return g_pSceneMainMenu != nullptr ? dynamic_cast<MainLayer*>(g_pSceneMainMenu->getMainLayer()) : nullptr;
}

}  // namespace pk
