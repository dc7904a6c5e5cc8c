/*
 * Stateless scoring arithmetic, with fractions dropped by the casts to int.
 */
#include "game/board/gain.h"

namespace board {

int popGain(int up, int add, int n) {
    const int base = up * n * n;
    const float rate = static_cast<float>(add) / 100.0f;
    // With up 5, add 10 and n 3, base is 45 and the bonus of 4.5 is cut to 4, giving 49.
    const int bonus = static_cast<int>(rate * static_cast<float>(base));
    return base + bonus;
}

int leftBonus(int left) {
    if (left < 0 || left > 9) {
        return 0;
    }
    return 2000 - 20 * left * left;
}

int scoreWithBonus(int score, int scoreAddPercent, int luckyScorePercent) {
    const float s = static_cast<float>(score);
    return static_cast<int>(s + s * static_cast<float>(scoreAddPercent) / 100.0f +
                            s * static_cast<float>(luckyScorePercent) / 100.0f);
}

}  // namespace board
