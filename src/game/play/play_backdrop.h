#pragma once
// The picture behind a play screen and the frame the board sits in, both under the screen's
// other children. Main thread only.

#include <string>

namespace sf {
class Node;
class Sprite;
}  // namespace sf

// Adds the full-screen background image and the board frame to layer; returns the background,
// which carries the screen's header boxes.
sf::Sprite* addPlayBackdrop(sf::Node* layer, const std::string& background);
