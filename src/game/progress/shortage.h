#pragma once
// The one way a screen pays with a currency: take the price, or tell the player what is missing
// and open that currency's store over the screen, so every shortage looks and reads the same.
// The message is named "TextFloat" and the store "StoreCoin", "StoreDiamond" or
// "StorePhysical", for tools and tests that look for them.
// Main thread only.

#include "game/data/currency.h"

namespace sf {
class Node;
}  // namespace sf
class TopCoin;

// Spends price of c and returns true. When the balance is short, shows the shortage and opens
// the store for opener (bar, which may be null, is refreshed by a purchase) and returns false,
// spending nothing; a negative price is refused by the record (one stderr line) and also false.
bool payOrShowShortage(sf::Node* opener, TopCoin* bar, Currency c, int price);
// The shortage message of c over opener's screen and c's store above it, for a site whose
// spend happens elsewhere.
void showShortageAndStore(sf::Node* opener, TopCoin* bar, Currency c);
