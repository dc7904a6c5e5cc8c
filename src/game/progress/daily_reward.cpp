#include "game/progress/daily_reward.h"

#include "game/data/game_data.h"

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
    int coins = data->getCoin();
    int diamonds = data->getDiamond() - (doubled ? kDoubleClaimPrice : 0);
    const int day = dailyRewardDay();
    const int type = data->getDailyLandType(day);
    const int amount = data->getDailyLandNum(day) * (doubled ? 2 : 1);
    int next = day + 1;
    if (type == 0) coins += amount;
    if (day == 7) {
        coins += amount;
        diamonds += data->getDailyLandNum(8);
        next = 1;
    } else if (type != 0 && day == 1) {
        diamonds += amount;
    }
    data->setCoin(coins);
    data->setDiamond(diamonds);
    data->setDailyRewardNum(next);
    data->setDailyLandTime(today);
    return DailyClaim::Granted;
}
