#pragma once
// Pop-ups, prompts and stores cover the whole screen: they join the opener's scene itself at
// their z, never the node that opened them, so no sibling of an opener (a row of buttons at a
// higher z) can be drawn over them or take their touches. They still belong to their opener:
// an invisible child of it stands for each, and when the opener leaves the scene, the overlays
// it opened close with it.
// Main thread only.

namespace sf {
class Node;
}  // namespace sf

// Pop-ups over a screen, and stores and prompts over pop-ups.
constexpr int kPopupZ = 100;
constexpr int kStoreZ = 1000;
// Floating tips (a shortage message) over the store they open.
constexpr int kTipZ = 1001;

// Puts overlay over the whole screen for opener at z, with tag when it is not -1: on opener's
// scene at once, or, for an opener not in a scene yet, as soon as it joins one. Returns overlay
// (null when either is null).
sf::Node* openOverlay(sf::Node* opener, sf::Node* overlay, int z, int tag = -1);
// The overlay opener opened with tag that is still open, or null.
sf::Node* openOverlayOf(const sf::Node* opener, int tag);
// For a child node that stands for an overlay of its parent, open or waiting for the parent to
// join a scene: that overlay; else null.
// Lets tools and tests walk a screen together with what it opened.
sf::Node* overlayOfAnchor(const sf::Node* child);
