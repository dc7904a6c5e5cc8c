#pragma once
// What a classic settlement adds for the board just played: its code, the best score on that
// code (recorded here) and "Retry this board", which plays the same starting board again at no
// cost. Level and time settlements get none of it.
// Main thread only.

namespace sf {
class Node;
}

struct SettlementResult;

// Records the code's best and adds the lines and the button to the settlement, when result is
// a classic game's.
void addBoardCodeLines(sf::Node* settlement, const SettlementResult& result);
