/*
 * Creates the diamond store, picks the badges of its offers and, once goods are granted, rewrites
 * the diamond totals on the bar and the watched labels.
 */
#include "game/progress/store_diamond.h"

#include "game/frontend/top_coin.h"
#include "game/progress/store_grant.h"
#include "game/progress/store_labels.h"

TopCoin* StoreDiamond::m_coinDiamondLayer = nullptr;

StoreDiamond* StoreDiamond::create(TopCoin* bar) {
    auto* store = new StoreDiamond();
    if (!store->initWithBar(bar)) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

// k counts offers from 0, so rows 8 and 9 get a badge and row 7 gets null, which createCell skips.
const char* StoreDiamond::badgeOf(int k) const {
    if (k == 1) return "MainUi/Store/hot_word.png";
    if (k == 2) return "MainUi/Store/weigh_word.png";
    return nullptr;
}

void StoreDiamond::refreshBuyAfter(int row) {
    if (grantStoreGoods(row) == StoreGoods::None) return;
    if (TopCoin* bar = m_coinDiamondLayer) bar->refreshCoin();
    StoreLabels::refresh(StoreLabels::Kind::Diamond);
}
