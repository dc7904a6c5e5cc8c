#include "engine/input/touch_swallow.h"

#include <functional>
#include <utility>

#include "engine/core/node.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"

namespace sf {

namespace {

// A node left in the tree but hidden (or under a hidden parent) must not block what is seen.
bool isShown(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// The far edges are open, so two strips that meet do not both claim the seam.
bool inside(const Node* node, const Rect& area, const Touch* touch) {
    const Vec2 p = node->convertToNodeSpace(touch->getLocation());
    return p.x >= area.getMinX() && p.y >= area.getMinY() && p.x < area.getMaxX() && p.y < area.getMaxY();
}

EventListenerTouchOneByOne* swallowing(Node* node, std::function<bool(Touch*)> claims) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [claims = std::move(claims)](Touch* touch, Event*) { return claims(touch); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace

EventListenerTouchOneByOne* swallowAllTouches(Node* node) {
    return swallowing(node, [node](Touch*) { return isShown(node); });
}

EventListenerTouchOneByOne* swallowTouchesInside(Node* node, const Rect& area) {
    return swallowing(node, [node, area](Touch* touch) { return isShown(node) && inside(node, area, touch); });
}

EventListenerTouchOneByOne* swallowTouchesInside(Node* node) {
    // The size is read at each touch: a layer may be resized after it is set up.
    return swallowing(node, [node](Touch* touch) {
        return isShown(node) && inside(node, Rect(Vec2(0.0f, 0.0f), node->getContentSize()), touch);
    });
}

EventListenerTouchOneByOne* swallowWhile(Node* node, const bool* listening) {
    EventListenerTouchOneByOne* listener = swallowing(node, [listening](Touch*) { return *listening; });
    listener->onTouchHover = [](const Vec2&, bool) { return false; };
    return listener;
}

}  // namespace sf
