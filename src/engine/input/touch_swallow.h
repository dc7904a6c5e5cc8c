#pragma once
// Listeners that only hold touches back from what lies under a node: modal overlays, screens
// that ignore taps while busy, and strips that guard a band of the screen.
// Thread safety: main thread only.

#include "engine/core/types.h"

namespace sf {

class EventListenerTouchOneByOne;
class Node;

// Claims and swallows every touch that reaches node while it is shown (a modal overlay). No
// hover answer: the overlay hides what lies under it from the desktop pointer too.
EventListenerTouchOneByOne* swallowAllTouches(Node* node);

// Claims and swallows the touches that begin inside area, given in node's own space.
EventListenerTouchOneByOne* swallowTouchesInside(Node* node, const Rect& area);

// The same over node's whole content size.
EventListenerTouchOneByOne* swallowTouchesInside(Node* node);

// Swallows the touches that reach node while *listening is true; false lets them pass. The
// node's own buttons keep their hover.
EventListenerTouchOneByOne* swallowWhile(Node* node, const bool* listening);

}  // namespace sf
