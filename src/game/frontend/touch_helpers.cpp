#include "game/frontend/touch_helpers.h"

#include "engine/core/node.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/menu.h"

bool touchHitsNode(const sf::Node* node, const sf::Touch* touch) {
    // A hidden button (or one on a hidden screen) takes no touches.
    if (node == nullptr || touch == nullptr || !sf::Menu::isShownOnScreen(node)) return false;
    return node->hitTest(touch->getLocation());
}

void addTouchHandler(sf::Node* node, std::function<bool(sf::Touch*)> began, std::function<void(sf::Touch*)> ended) {
    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began = std::move(began)](sf::Touch* touch, sf::Event*) { return began(touch); };
    listener->onTouchEnded = [ended = std::move(ended)](sf::Touch* touch, sf::Event*) {
        if (ended) ended(touch);
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void swallowAllTouches(sf::Node* node) {
    addTouchHandler(node, [](sf::Touch*) { return true; }, nullptr);
}

void swallowWhile(sf::Node* node, const bool* listening) {
    addTouchHandler(node, [listening](sf::Touch*) { return *listening; }, nullptr);
}
