#pragma once
// StoreCoin: the coin store (store table rows 4 to 6).
// Main thread only.

#include "game/progress/store_layer.h"

class StoreCoin : public StoreLayer {
public:
    static StoreCoin* create(TopCoin* bar);
    // Also rewrites the coin labels of the prop bars and the time-prop panel underneath.
    void refreshBuyAfter(int row) override;

    static TopCoin* m_coinLayer;

protected:
    StoreCoin() = default;
    int firstRow() const override { return 4; }
    const char* goodsIcon() const override { return "MainUi/game_coin.png"; }
    const char* titlePicture() const override { return "MainUi/Store/coin_title.png"; }
    TopCoin*& barSlot() const override { return m_coinLayer; }
};
