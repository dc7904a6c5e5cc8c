/*
 * Fills the hub's table with small functions, so the hub can make and drive the time-prop panel
 * through plain nodes.
 */
#include "game/play/time_prop_screens.h"

#include "game/frontend/main_layer_screens.h"
#include "engine/render/label.h"
#include "game/play/time_prop_layer.h"

void installTimePropScreen(HubScreens& screens) {
    screens.timeProp = []() -> sf::Node* { return TimePropLayer::create(); };
    screens.createRandProp = [](sf::Node* node) {
        // A null node, or one of another class, fails the cast and the call does nothing.
        if (auto* panel = dynamic_cast<TimePropLayer*>(node)) panel->createRandProp();
    };
    screens.clearPropLock = [](sf::Node* node) {
        if (auto* panel = dynamic_cast<TimePropLayer*>(node)) panel->clearPropLock();
    };
    screens.showPropCoins = [](int coins) {
        // The label of the panel on show, if any.
        if (TimePropLayer::m_timePropCoin != nullptr) {
            // The figure is capped at six digits: 1234567 coins show as 999999.
            TimePropLayer::m_timePropCoin->setString(std::to_string(coins > 999999 ? 999999 : coins));
        }
    };
    // Handed out by reference, so the hub can set the value as well as read it.
    screens.selectedPropCount = []() -> int& { return TimePropLayer::selectedPropCount; };
    screens.isShowPackage = []() -> bool& { return TimePropLayer::isShowPackage; };
}
