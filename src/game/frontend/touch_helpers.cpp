/*
 * Tests touches against nodes on screen and turns a pair of callbacks into a sprite button.
 * addTouchHandler() lets makeHandler() register the swallowing listener, then adds the hover test.
 * Touches themselves are judged by began() alone.
 */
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

namespace {

// began is called unchecked and must not be empty, while ended may be. A touch that began()
// refuses is not claimed and stays available to other listeners.
sf::EventListenerTouchOneByOne* makeHandler(sf::Node* node, std::function<bool(sf::Touch*)> began,
                                            std::function<void(sf::Touch*)> ended) {
    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began = std::move(began)](sf::Touch* touch, sf::Event*) { return began(touch); };
    listener->onTouchEnded = [ended = std::move(ended)](sf::Touch* touch, sf::Event*) {
        if (ended) ended(touch);
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace

void addTouchHandler(sf::Node* node, std::function<bool(sf::Touch*)> began, std::function<void(sf::Touch*)> ended) {
    sf::EventListenerTouchOneByOne* listener = makeHandler(node, std::move(began), std::move(ended));
    // A sprite button: the desktop pointer shows a hand over it.
    listener->onTouchHover = [node](const sf::Vec2& location, bool reachable) {
        // touchHitsNode() wants a touch but reads only its location, so the id 0 has no effect.
        const sf::Touch probe(0, location);
        return reachable && touchHitsNode(node, &probe);
    };
}
