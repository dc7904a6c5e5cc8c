/*
 * Pays into and takes from the three balances of the player record. grant and spend read and write
 * through balance and setBalance, which pick the matching getter or setter, and both refuse
 * negative amounts with a message on stderr.
 */
#include <cstdio>

#include "game/data/game_data.h"
#include "game/data/saturating_add.h"

namespace {

const char* purseName(GAMEDATA::Purse purse) {
    switch (purse) {
        case GAMEDATA::Purse::Coin: return "coins";
        case GAMEDATA::Purse::Diamond: return "diamonds";
        case GAMEDATA::Purse::Physical: return "stamina";
    }
    return "?";
}

}  // namespace

int GAMEDATA::balance(Purse purse) {
    switch (purse) {
        case Purse::Coin: return getCoin();
        case Purse::Diamond: return getDiamond();
        case Purse::Physical: return getPhysical();
    }
    return 0;
}

void GAMEDATA::setBalance(Purse purse, int value) {
    switch (purse) {
        case Purse::Coin: setCoin(value); break;
        case Purse::Diamond: setDiamond(value); break;
        case Purse::Physical: setPhysical(value); break;
    }
}

// Returns the balance after the pay-out, or the unchanged one when the amount is negative or 0;
// neither of those writes to the save.
int GAMEDATA::grant(Purse purse, int amount) {
    const int held = balance(purse);
    if (amount < 0) {
        std::fprintf(stderr, "record: a pay-out of %d %s is negative; nothing paid\n", amount, purseName(purse));
        return held;
    }
    if (amount == 0) return held;
    // A balance never reads below zero (key_ranges.h), so only the top can be crossed.
    const int total = saturatingAdd(held, amount);
    setBalance(purse, total);
    return total;
}

// All or nothing: with 30 held, a price of 50 returns false and takes nothing, while a price of 30
// leaves 0. A price of 0 succeeds without a write.
bool GAMEDATA::spend(Purse purse, int price) {
    if (price < 0) {
        std::fprintf(stderr, "record: a price of %d %s is negative; not taken\n", price, purseName(purse));
        return false;
    }
    const int held = balance(purse);
    if (held < price) return false;
    if (price > 0) setBalance(purse, held - price);
    return true;
}
