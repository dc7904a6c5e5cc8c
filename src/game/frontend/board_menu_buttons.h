#pragma once
// The title menu's two board buttons, under the leaderboard button: "Daily board" opens today's
// board, "Enter code" the code-entry screen. A day whose daily result is in shows it on the
// button's second line.
// Main thread only.

namespace sf {
class Node;
}

// Adds both buttons to the title menu layer.
void addBoardMenuButtons(sf::Node* menuLayer);
// Opens the code-entry screen over the front-end scene (one at a time).
void openCodeEntry();
// Builds the buttons of a title menu again (its daily result changed while it was hidden).
void refreshBoardMenuButtons(sf::Node* menuLayer);
