#pragma once
// The close button of the task, upgrade and dress-up popups: the round cross at the panel's
// lower right corner.
// Main thread only.

#include <functional>

namespace sf {
class Menu;
class Node;
}  // namespace sf

// Adds the button 20 units in from panel's right and bottom edges, above the panel's content.
// A tap plays the button sound, then runs close.
sf::Menu* addPopupCloseButton(sf::Node* panel, std::function<void()> close);
