#pragma once
#include "game/data/game_mode.h"

// What a finished level, classic or time game earns: the final score and records, coins,
// diamonds, experience and at most one player level with its reward. settleGame() computes it
// all from the player record and writes it in one flush, so the result screen only shows it.
// Thread safety: main thread only.

struct SettlementResult {
    GameMode mode = GameMode::None;
    int finalScore = 0;
    int best = 0;             // shown on the best line
    bool highest = false;     // the highest badge shows
    int expGain = 0;
    int coinGain = 0;
    int diamondGain = 0;
    int bonusPercent = 0;     // the bonus badge's figure
    int levelBefore = 1;
    int levelAfter = 1;
    bool levelUp = false;
    bool maxLevel = false;    // level 30 or more: no experience
    float expPercentStart = 0.0f;
    float expPercentEnd = 0.0f;
    int rewardPhysical = 0;
    int rewardCoin = 0;
    int rewardDiamond = 0;
};

inline constexpr int kMaxPersonLevel = 30;

// Coins (and experience) of a level game that ended on the 0-based level index.
int levelModeGain(int curLevel);
// Diamonds of a level game that ended on level number levelNum.
int levelModeDiamonds(int levelNum);
// Experience progress of a player at level L with E experience, in percent of the level.
float expPercentOf(int level, float experienceIntoLevel, float need);

// Reads the game that just ended, pays it out and returns what the screen shows.
SettlementResult settleGame();
