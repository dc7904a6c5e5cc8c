/*
 * Threshold checks with no state of their own; the caller holds the accumulated time and passes it
 * by reference.
 */
#include "game/board/level_flow.h"

namespace board {

bool advancesToNextLevel(int levelScore, int targetScore, int curLevel, int checkpointRows) {
    return levelScore >= targetScore && curLevel <= kLastAdvanceIndex && passMayAdvance(curLevel, checkpointRows);
}

bool passMayAdvance(int curLevel, int checkpointRows) { return curLevel >= 0 && curLevel + 1 < checkpointRows; }

bool clearStepDue(float& accumulated, float dt) {
    accumulated += dt;
    // Steps of 0.03 give false at 0.03, then true at 0.06, and the count restarts from 0.
    if (accumulated > kOneClearTime) {
        accumulated = 0.0f;
        return true;
    }
    return false;
}

}  // namespace board
