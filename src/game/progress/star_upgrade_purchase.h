#pragma once
// Buying the next upgrade level of a star colour: the price of level L + 1 from the star level
// table, paid in its currency, and the new level, written together in one flush. Levels run from
// 1 to 30; a stored level outside that range (a damaged save) counts as the nearest end.
// Main thread only.

enum class UpgradeOutcome {
    Upgraded,         // paid, and the colour is one level higher
    AtTop,            // already at level 30; nothing paid
    ShortOfCoins,     // the price is in coins and there are too few; nothing paid
    ShortOfDiamonds,  // the same in diamonds
    NotForSale,       // not a colour, an unknown currency or a negative price; nothing paid
};

constexpr int kStarTopLevel = 30;

// The colour's upgrade level within 1..30.
int starLevelOf(int colour);
// Pays for and grants the next level of colour 0..4.
UpgradeOutcome buyStarLevel(int colour);
