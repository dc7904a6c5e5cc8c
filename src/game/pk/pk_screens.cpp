/*
 * Hands the hub and the game layer functions that build the PK screens, so a screen is created
 * when its function runs and not during this call, and registers the PK state last.
 */
#include "game/pk/pk_screens.h"

#include "game/frontend/main_layer_screens.h"
#include "game/pk/pk_settle_layer.h"
#include "game/pk/pk_rank_layer.h"
#include "game/pk/pk_select_layer.h"
#include "game/pk/pk_state.h"
#include "game/pk/search_layer.h"
#include "game/play/game_time_layer.h"

void installPkScreens() {
    HubScreens& screens = HubScreens::get();
    screens.pkRank = []() -> sf::Node* { return PkRankLayer::create(); };
    screens.pkSelect = []() -> sf::Node* {
        PkSelectLayer* layer = PkSelectLayer::create();
        // A null layer skips the setup and goes back to the caller as null.
        if (layer != nullptr) layer->setEventListening(true);
        return layer;
    };
    screens.search = []() -> sf::Node* { return SearchLayer::create(); };
    // A finished PK game ends on its result screen over the new front-end scene.
    GameTimeLayer::setPkSettlement([]() -> sf::Node* { return PkSettleLayer::create(); });
    registerPkState();
}
