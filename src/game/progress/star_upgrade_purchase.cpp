/*
 * Sells one star level: it reads the clamped level, looks up the currency and price of the next
 * one, then spends and raises the level under one batch. The refusals return before the level is
 * raised, so an outcome other than Upgraded means nothing was paid.
 */
#include "game/progress/star_upgrade_purchase.h"

#include <algorithm>
#include <cstdio>

#include "game/data/game_data.h"

int starLevelOf(int colour) {
    // A stored 0 counts as 1 and a stored 45 as 30.
    return std::clamp(GAMEDATA::getInstance()->getStarLevel(colour), 1, kStarTopLevel);
}

UpgradeOutcome buyStarLevel(int colour) {
    if (colour < 0 || colour > 4) return UpgradeOutcome::NotForSale;
    GAMEDATA* data = GAMEDATA::getInstance();
    const int level = starLevelOf(colour);
    if (level >= kStarTopLevel) return UpgradeOutcome::AtTop;
    const int next = level + 1;
    const int currency = data->getStarUpType(next);
    const int price = data->getStarUpNum(next);
    if (price < 0) {
        std::fprintf(stderr, "upgrade: level %d has a negative price %d; not sold\n", next, price);
        return UpgradeOutcome::NotForSale;
    }
    if (currency != 0 && currency != 1) return UpgradeOutcome::NotForSale;
    if (currency == 1 && data->getDiamond() < price) return UpgradeOutcome::ShortOfDiamonds;
    if (currency == 0 && data->getCoin() < price) return UpgradeOutcome::ShortOfCoins;

    // The price and the level land in the save together: never one without the other.
    auto payment = data->batch();
    // spend has the last word: if it refuses, the level is not raised.
    if (!data->spend(currency == 1 ? GAMEDATA::Purse::Diamond : GAMEDATA::Purse::Coin, price)) {
        return currency == 1 ? UpgradeOutcome::ShortOfDiamonds : UpgradeOutcome::ShortOfCoins;
    }
    data->setStarLevel(colour, next);
    return UpgradeOutcome::Upgraded;
}
