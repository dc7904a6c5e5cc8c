#pragma once
// Outlined text: a centred label with four copies of its text behind it in the outline colour,
// shifted up, down, left and right by the outline width. The caller places the front label.
// Main thread only.

#include "engine/core/types.h"

namespace sf {
class Label;
}

class CLabel {
public:
    static sf::Label* textAddOutline(const char* text, const char* font, float size, const sf::Color3B& textColour,
                                     const sf::Color3B& outlineColour, float width);
};
