#pragma once
// The seven-day login reward: what a claim pays and the day that comes next. The grant, the next
// day and today's claimed marker reach the save together in one flush.
// Thread safety: main thread only.

// The cycle day on offer; a stored day outside 1..7 counts as day 1.
int dailyRewardDay();

enum class DailyClaim {
    Granted,
    NotEnoughDiamonds,  // a doubled claim needs 20 diamonds
    AlreadyClaimed,     // today's reward was taken already: nothing changes
};

// Pays today's reward once (doubled for 20 diamonds when asked).
DailyClaim claimDailyReward(bool doubled);

inline constexpr int kDoubleClaimPrice = 20;
