#pragma once
// Buttons and lines of text for the screens whose texts come from the word list rather than
// from pictures: a plain plate picture with a bold outlined caption, and plain ink lines; and
// the plates and wells those screens place them on.
// Main thread only.

#include <string>

#include "engine/core/types.h"
#include "engine/render/menu_item.h"

namespace sf {
class Label;
class Node;
class Sprite;
}

// Dark ink for text on the light panels, and the rim of white captions on coloured plates.
inline const sf::Color3B kPanelInk(42, 36, 102);
inline const sf::Color3B kCaptionRim(34, 30, 80);

// A button of the normal and pressed plates with the caption centred on it.
sf::MenuItemSprite* wordButton(const char* normal, const char* pressed, const std::string& caption, float size,
                               const sf::MenuItem::Callback& callback);
// One line (or, with a width, a wrapped block) of text centred on its position.
sf::Label* inkLabel(const std::string& text, float size, const sf::Color3B& colour, bool bold = false, float width = 0.0f);
// A bold white caption with a dark rim, for titles on coloured plates.
sf::Label* captionLabel(const std::string& text, float size);
// The picture in file, positioned at (x, y) in parent at depth z.
sf::Sprite* placePicture(sf::Node* parent, const char* file, float x, float y, int z = 0);
