#pragma once
// The par line of the result screens ("Par 4 550 · you 3 980 · 87 %") and the mark of a game
// scored at or above its par. The percent is cut towards zero, so 100 % always means the par
// was reached.
// Main thread only.

#include <optional>
#include <string>

#include "engine/core/types.h"
#include "game/data/game_mode.h"

namespace sf {
class Node;
}

struct ParVerdict {
    int par = 0;
    int score = 0;
    int percent = 0;
    bool mark = false;  // scored at or above par
};

ParVerdict judgePar(int par, int score);
// parWord and youWord are the word list's "par" and "parYou".
std::string parLineText(const ParVerdict& verdict, const std::string& parWord, const std::string& youWord);

// Where a screen puts its par line and its mark, in parent's space.
struct ParPlaces {
    sf::Vec2 line;
    sf::Vec2 mark;
    float lineSize = 18.0f;
};
// Adds the line ("parLine") and, when earned, the mark ("parMark") to parent, for a game of
// mode that scored score; nothing when the current game has no par (or is of another mode).
std::optional<ParVerdict> addParLine(sf::Node* parent, GameMode mode, int score, const ParPlaces& places);
