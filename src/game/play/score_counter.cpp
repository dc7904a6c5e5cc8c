/*
 * Moves a shown score one step nearer its target, from above or below.
 */
#include "game/play/score_counter.h"

#include <cstdlib>

int nextShownScore(int shown, int target) {
    const int d = target - shown;
    if (std::abs(d) > 10) {
        // Integer division: a gap of 50 moves 10, a gap of -12 moves -2.
        return shown + d / 5;
    }
    if (std::abs(d) > 2) {
        return shown + (d > 0 ? 1 : -1);
    }
    return target;
}
