#pragma once
// A plain sprite that acts as a button: a touch that begins inside the sprite plays the button
// sound and is taken (and swallowed); the action runs when that touch ends, wherever it ends.
// A disabled button is drawn dimmed and lets touches pass.
// Main thread only.

#include <functional>

namespace sf {
class Node;
class Sprite;
}  // namespace sf

namespace spritebutton {

// Registers the touch handling on sprite; the sprite must be kept by the scene graph.
void attach(sf::Sprite* sprite, std::function<void()> action);
// Draws sprite as an entry point that leads nowhere in this build (dimmed, no touch handling).
void showDisabled(sf::Node* sprite);
// The hub's bottom-bar buttons take touches over their lower part only, clear of the start and
// PK enter buttons that reach down over their tops; still finger-sized.
void fitBottomBarTouch(sf::Sprite* sprite);
// Whether a world point lies inside the sprite's own rectangle.
bool contains(const sf::Sprite* sprite, float x, float y);

}  // namespace spritebutton
