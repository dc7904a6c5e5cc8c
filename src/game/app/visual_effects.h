#pragma once
// Short-lived effects every screen uses: the combo picture, the floating red message and the
// coloured burst of a removed piece. Each adds one node to the given parent at z 1000 that
// removes itself when done, and returns it (null when nothing is shown).
// Main thread only.

#include "engine/core/types.h"
#include "game/data/currency.h"

namespace sf {
class Node;
}

// Combo picture after a pop of n pieces: none below 6, then three steps at 6, 10 and 13.
sf::Node* showComboEffect(int n, sf::Node* parent);
// The picture file for a combo of n pieces, or null when it has none.
const char* comboPictureFor(int n);

// Floating message: kind 1, 2, 3 show the word list's missing-coins, -diamonds and -stamina
// texts; any other kind shows text (null reads as empty).
sf::Node* showTextFloat(const char* text, sf::Node* parent, int kind);
// The floating message that the player is short of currency.
sf::Node* showTextFloat(Currency shortOf, sf::Node* parent);

// Burst of five particles in the colour of piece code `colour` at `position` of parent.
sf::Node* showStarParticleEffect(int colour, const sf::Vec2& position, sf::Node* parent);
// The particle colour of a piece code; fully transparent white for codes outside 0..4.
sf::Color4F getColor4F(int colour);
