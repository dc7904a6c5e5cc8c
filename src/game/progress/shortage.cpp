/*
 * Takes a price from the player's record or, when the balance is too small, shows a floating
 * message and opens the matching store. payOrShowShortage makes that choice, while a caller that
 * spends elsewhere enters at showShortageAndStore directly. Both reach the store through storeFor,
 * which hands it the bar.
 */
#include "game/progress/shortage.h"

#include "game/app/overlay.h"
#include "game/app/visual_effects.h"
#include "game/data/game_data.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_physical.h"

namespace {

sf::Node* storeFor(Currency c, TopCoin* bar) {
    sf::Node* store = nullptr;
    const char* name = "";
    switch (c) {
        case Currency::Coin:
            store = StoreCoin::create(bar);
            name = "StoreCoin";
            break;
        case Currency::Diamond:
            store = StoreDiamond::create(bar);
            name = "StoreDiamond";
            break;
        case Currency::Physical:
            store = StorePhysical::create(bar);
            name = "StorePhysical";
            break;
    }
    if (store != nullptr) store->setName(name);
    return store;
}

}  // namespace

bool payOrShowShortage(sf::Node* opener, TopCoin* bar, Currency c, int price) {
    GAMEDATA* data = GAMEDATA::getInstance();
    // A balance equal to the price is enough: 100 against 100 goes on to spend. A negative price
    // also passes this test and is left for spend to refuse.
    if (data->balance(c) < price) {
        showShortageAndStore(opener, bar, c);
        return false;
    }
    return data->spend(c, price);
}

void showShortageAndStore(sf::Node* opener, TopCoin* bar, Currency c) {
    // The message sits at kTipZ, so it reads over the store whichever joins the scene first.
    if (sf::Node* message = showTextFloat(c, opener)) message->setName("TextFloat");
    openOverlay(opener, storeFor(c, bar), kStoreZ);
}
