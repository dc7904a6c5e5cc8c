#pragma once
// The sums of a finished PK game: the player's final score, the made-up opponent's score, the
// stars at stake, who won and what each side's reward lines read. settlePkGame also pays it all
// into the player record in one flush, so the result screen only shows what was already paid:
// leaving it early, a second tap or a crash mid-animation never loses or doubles a reward.
// Main thread only.

#include <string>

class GAMEDATA;

// A side's three reward lines: coin change, diamond change, star change; a line that changes
// nothing is empty.
struct PkSideLines {
    std::string coin;
    std::string diamond;
    std::string stars;
};

struct PkResult {
    int finalScore = 0;
    int matchScore = 0;
    int stars = 0;
    // 1 the player won, -1 the opponent won, 0 a draw.
    int winner = 0;
    PkSideLines player;
    PkSideLines opponent;
};

// The opponent's score against a final score s, from the game's random source.
int pkMatchScore(int s);
// Stars won or lost: (s / 1000) x (times + 1), or 2 x times + 2 when that is 0.
int pkStarsAt(int s, int starTimes);
// The result picture for the player's win or loss by a margin of at least 1.
const char* pkResultPicture(bool playerWins, int margin);

// Draws the opponent's score, works out the result and pays it into the record in one batch:
// the bests, the PK score task counter, the reward after a win (the stake back after a draw),
// the star total and the leaderboard's refresh flag. Leaves the final score in m_pkScore.
PkResult settlePkGame(GAMEDATA& data);
