/*
 * Decides what a pop on the time board brings about: a special piece chosen from a draw, and a
 * change to the super-bomb meter. The functions keep no state, so the new meter value has to be
 * stored by the caller.
 */
#include "game/board/time_specials.h"

namespace board {

Special chooseSpecial(int propCount, int r, const ChosenProps& props) {
    if (propCount <= 0) {
        return Special::None;
    }
    // A lone prop gets the wide range 61..100. If no flag is set, as with the score bonus, the
    // result is still None.
    if (propCount == 1) {
        if (r <= 60) {
            return Special::None;
        }
        if (props.backTime) {
            return Special::BackTime;
        }
        if (props.bomb) {
            return Special::Bomb;
        }
        if (props.blackHole) {
            return Special::BlackHole;
        }
        if (props.colourSplash) {
            return Special::ColourSplash;
        }
        return Special::None;
    }
    // The bands stay put when a prop is absent: r = 35 gives a bomb if that prop was chosen,
    // otherwise nothing.
    if (props.backTime && r >= 21 && r <= 30) {
        return Special::BackTime;
    }
    if (props.bomb && r >= 31 && r <= 40) {
        return Special::Bomb;
    }
    if (props.blackHole && r >= 41 && r <= 50) {
        return Special::BlackHole;
    }
    if (props.colourSplash && r >= 51 && r <= 60) {
        return Special::ColourSplash;
    }
    return Special::None;
}

MeterAfterPop meterAfterPop(float percent, int popped) {
    const float v = percent + static_cast<float>(popped);
    // 97 plus 5 pieces is 102, which returns 0, not 2.
    if (v >= 100.0f) {
        return MeterAfterPop{0.0f, true};
    }
    return MeterAfterPop{v, false};
}

// From 3 this gives -2, so a following pop of 4 only reaches 2.
float meterAfterRefusal(float percent) { return percent - 5.0f; }

}  // namespace board
