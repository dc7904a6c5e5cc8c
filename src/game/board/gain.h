#pragma once
// What a pop is worth, and the bonus for the pieces left when play ends.

namespace board {

// Points for popping n pieces of a colour whose upgrade level gives the factor up and the extra
// percent add: up·n² plus that percent of it, the percent taken in single precision and cut
// towards zero, so the shown value and the scored value always agree.
int popGain(int up, int add, int n);

// 2000 − 20·left² for 0..9 pieces left, 0 for more (and for a negative count).
int leftBonus(int left);

}  // namespace board
