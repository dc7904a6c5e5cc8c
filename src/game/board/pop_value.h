#pragma once
// The points of popping count pieces of a colour for this player: the colour's upgrade level
// picks the factor and the extra percent from the star level table. Codes outside the five
// colours (special pieces listed first in a pop) are priced at upgrade level 1. The link box,
// the floating points and the boards' scoring all use it, so they always agree.

int popValue(int colour, int count);
