#pragma once
// What the game in progress has done that the statistics keep: the pieces its pops took, its
// biggest group, the boards it cleared to zero and the seconds it ran. Memory only: the result
// screen adds it to the saved statistics within its own pay-out, so play itself never writes
// the save for it. A game left before its result (home from the pause menu, the app closed)
// counts nothing; the next game starts a fresh tally.
// Thread safety: main thread only.

namespace tally {

struct GameTally {
    int pieces = 0;
    int biggestGroup = 0;
    int boardsCleared = 0;
    double seconds = 0.0;
};

// A game starts: everything back to zero.
void begin();
// A pop took count pieces off the board. group: they were one tapped group of one colour, so
// the pop can be the biggest group (a bomb's blast or a black hole's pull is no group).
void notePop(int count, bool group);
// The last pop was undone: its pieces and its group no longer count.
void takeBackPop();
// A board of the game ended with no piece left.
void noteBoardCleared();
// Game time passed (paused games do not run).
void addTime(float seconds);
const GameTally& current();

}  // namespace tally
