#pragma once
// The board code on the play screens of a classic-rules game: a card on the pause screen with
// the code of the board in play and the best score on it, and a tip when a game starts on a
// board already played.
// Main thread only.

namespace sf {
class Node;
}

// Adds the card to the pause screen when the game paused is a classic-rules one.
void addBoardCodeCard(sf::Node* pause);
// A floating "best on this board" tip over the play layer when the board has a best.
void showBoardBestTip(sf::Node* layer);
