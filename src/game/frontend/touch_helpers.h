#pragma once
// Touch plumbing shared by the front-end screens: the sprite hit test and sprite buttons with their
// own swallowing listener (the plain swallowing listeners live in engine/input/touch_swallow.h).
// Thread safety: main thread only.

#include <functional>

namespace sf {
class Node;
class Touch;
}  // namespace sf

// The touch point, in the node's own space, lies in (0, 0, width, height).
bool touchHitsNode(const sf::Node* node, const sf::Touch* touch);

// A listener bound to node that claims (and swallows) the touches began() accepts; ended runs
// for each claimed touch when it lifts.
void addTouchHandler(sf::Node* node, std::function<bool(sf::Touch*)> began, std::function<void(sf::Touch*)> ended);
