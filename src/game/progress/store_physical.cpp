/*
 * Creates the store popup and, after a successful grant, redraws both figures on the class-wide
 * bar.
 */
#include "game/progress/store_physical.h"

#include "game/frontend/top_coin.h"
#include "game/progress/store_grant.h"

TopCoin* StorePhysical::m_physicalCoinLayer = nullptr;

StorePhysical* StorePhysical::create(TopCoin* bar) {
    auto* store = new StorePhysical();
    if (!store->initWithBar(bar)) {
        delete store;
        return nullptr;
    }
    // The autorelease pool now owns the store, so the caller must add or retain it.
    store->autorelease();
    return store;
}

void StorePhysical::refreshBuyAfter(int row) {
    if (grantStoreGoods(row) == StoreGoods::None) return;
    if (TopCoin* bar = m_physicalCoinLayer) {
        bar->refreshCoin();
        bar->refreshPhysical();
    }
}
