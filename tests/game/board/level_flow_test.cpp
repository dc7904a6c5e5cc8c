#include "game/board/level_flow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AdvanceCase {
    int score;
    int target;
    int curLevel;
    int rows;
    bool advances;
    bool passAdvances;
};

// Inputs: score, target, 0-based level, checkpoint rows. Expected: the board moves on only with
// the target reached, up to index 49 and never past the table; the pass ignores the target and
// the 49 limit but not the table.
TEST(LevelFlow, DecidesTheLevelWithinTheTable) {
    const std::vector<AdvanceCase> cases = {
        {1000, 1000, 0, 60, true, true},
        {999, 1000, 0, 60, false, true},
        {5000, 1000, 49, 60, true, true},
        {5000, 1000, 50, 60, false, true},
        {5000, 1000, 48, 50, true, true},
        {5000, 1000, 49, 50, false, false},  // the last row: pass acts as close
        {5000, 1000, 2, 3, false, false},
        {5000, 1000, 0, 0, false, false},
    };
    for (const AdvanceCase& c : cases) {
        EXPECT_EQ(board::advancesToNextLevel(c.score, c.target, c.curLevel, c.rows), c.advances)
            << c.score << "/" << c.target << " level " << c.curLevel << " rows " << c.rows;
        EXPECT_EQ(board::passMayAdvance(c.curLevel, c.rows), c.passAdvances) << "level " << c.curLevel << " rows " << c.rows;
    }
}

// At a steady 60 frames a second a piece is cleared every third or fourth frame, and the time
// over the step is not carried into the next one.
TEST(LevelFlow, ClearingStepsAtSixtyFrames) {
    float accumulated = 0.0f;
    int last = -1;
    int steps = 0;
    for (int frame = 0; frame < 600; ++frame) {
        if (board::clearStepDue(accumulated, 1.0f / 60.0f)) {
            if (last >= 0) {
                EXPECT_TRUE(frame - last == 3 || frame - last == 4) << "frame " << frame;
            }
            last = frame;
            ++steps;
        }
    }
    EXPECT_GE(steps, 150);
    EXPECT_LE(steps, 200);
    float once = 0.0f;
    EXPECT_TRUE(board::clearStepDue(once, 0.5f));
    EXPECT_FALSE(board::clearStepDue(once, 0.05f));
}

}  // namespace
