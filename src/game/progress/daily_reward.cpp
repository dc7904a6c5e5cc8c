/*
 * Works out the login cycle day on offer and pays its claim. Both refusals are checked before
 * anything is written; the price, the grants, the next day and today's date then follow while one
 * batch is held to the end of the claim.
 */
#include "game/progress/daily_reward.h"

#include "game/data/game_data.h"
#include "game/data/saturating_add.h"

int dailyRewardDay() {
    const int day = GAMEDATA::getInstance()->getDailyRewardNum();
    return day >= 1 && day <= 7 ? day : 1;
}

DailyClaim claimDailyReward(bool doubled) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int today = data->getDateNumber();
    // A relaunch or a second finger finds today already recorded.
    if (data->getDailyLandTime() >= today) return DailyClaim::AlreadyClaimed;
    if (doubled && data->getDiamond() < kDoubleClaimPrice) return DailyClaim::NotEnoughDiamonds;

    auto claim = data->batch();
    if (doubled && !data->spend(GAMEDATA::Purse::Diamond, kDoubleClaimPrice)) return DailyClaim::NotEnoughDiamonds;
    const int day = dailyRewardDay();
    const int type = data->getDailyLandType(day);
    // A doubled claim adds the day's amount to itself, so 50 pays 100; a plain one adds 0.
    const int amount = saturatingAdd(data->getDailyLandNum(day), doubled ? data->getDailyLandNum(day) : 0);
    int next = day + 1;
    if (type == 0) data->grant(GAMEDATA::Purse::Coin, amount);
    if (day == 7) {
        data->grant(GAMEDATA::Purse::Coin, amount);
        data->grant(GAMEDATA::Purse::Diamond, data->getDailyLandNum(8));
        // Day 7 wraps to 1, which keeps the stored day inside 1..7.
        next = 1;
    } else if (type != 0 && day == 1) {
        data->grant(GAMEDATA::Purse::Diamond, amount);
    }
    data->setDailyRewardNum(next);
    data->setDailyLandTime(today);
    return DailyClaim::Granted;
}
