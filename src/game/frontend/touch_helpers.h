#pragma once
// Touch plumbing shared by the front-end screens: the sprite hit test, sprite buttons with their
// own swallowing listener, and the full-area listener of modal layers.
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

// Swallows every touch that reaches node (a modal overlay).
void swallowAllTouches(sf::Node* node);

// Swallows the touches that reach node while *listening is true; false lets them pass.
void swallowWhile(sf::Node* node, const bool* listening);
