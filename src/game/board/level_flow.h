#pragma once
// The level decisions of level mode, apart from any screen: whether a finished board moves on,
// and how far the failure dialog's pass may go. Neither ever moves past the checkpoint table.

namespace board {

// The last level index the normal advance starts from.
inline constexpr int kLastAdvanceIndex = 49;

// True when the finished board at curLevel (0-based) moves on to the next level: the target is
// reached, the index allows it and the table has a row for the next level.
bool advancesToNextLevel(int levelScore, int targetScore, int curLevel, int checkpointRows);

// True when the failure dialog's pass may open the next level (else it acts as close).
bool passMayAdvance(int curLevel, int checkpointRows);

// Time between two leftover pieces cleared at the end of play, in seconds.
inline constexpr float kOneClearTime = 0.05f;

// Adds dt to the accumulated time and reports whether a piece is due; the excess over the step
// is dropped, as the clearing restarts its count from zero.
bool clearStepDue(float& accumulated, float dt);

}  // namespace board
