#pragma once
// The time board's chances: which special piece a pop creates, and the super-bomb meter that
// every ordinary pop fills.

namespace board {

enum class Special { None, BackTime, Bomb, BlackHole, ColourSplash };

// The props chosen before the game (each enables one special; the score bonus creates none).
struct ChosenProps {
    bool bomb = false;
    bool colourSplash = false;
    bool backTime = false;
    bool blackHole = false;
};

// The special a pop of four or more creates for the draw r (0..100) with propCount props
// chosen: with one prop, r > 60 creates it; with more, each enabled special has its own band of
// ten draws (back-time 21..30, bomb 31..40, black hole 41..50, splash 51..60).
Special chooseSpecial(int propCount, int r, const ChosenProps& props);

struct MeterAfterPop {
    float percent = 0.0f;
    bool superBomb = false;  // the meter filled up: a super bomb appears and the excess is dropped
};

MeterAfterPop meterAfterPop(float percent, int popped);
// A refused tap on a lone piece costs 5 points, with no floor.
float meterAfterRefusal(float percent);

}  // namespace board
