/*
 * Creates the coin store and, once a purchase has been granted, updates the bar it was given and
 * the watched coin labels.
 */
#include "game/progress/store_coin.h"

#include "game/frontend/top_coin.h"
#include "game/progress/store_grant.h"
#include "game/progress/store_labels.h"

TopCoin* StoreCoin::m_coinLayer = nullptr;

StoreCoin* StoreCoin::create(TopCoin* bar) {
    auto* store = new StoreCoin();
    if (!store->initWithBar(bar)) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

void StoreCoin::refreshBuyAfter(int row) {
    // Nothing was granted, so no shown total has changed.
    if (grantStoreGoods(row) == StoreGoods::None) return;
    if (TopCoin* bar = m_coinLayer) bar->refreshCoin();
    StoreLabels::refresh(StoreLabels::Kind::Coin);
}
