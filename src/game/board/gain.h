#pragma once
// What a pop is worth, the bonus for the pieces left when play ends, and a time or PK game's
// final score with its bonus percents.

namespace board {

// Points for popping n pieces of a colour whose upgrade level gives the factor up and the extra
// percent add: up·n² plus that percent of it, the percent taken in single precision and cut
// towards zero, so the shown value and the scored value always agree.
int popGain(int up, int add, int n);

// 2000 − 20·left² for 0..9 pieces left, 0 for more (and for a negative count).
int leftBonus(int left);

// score plus scoreAddPercent of it plus luckyScorePercent of it, in single precision and cut
// towards zero: the final score of time and PK games (score-bonus prop, then the lucky draw).
int scoreWithBonus(int score, int scoreAddPercent, int luckyScorePercent);

}  // namespace board
