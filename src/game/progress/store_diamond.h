#pragma once
// StoreDiamond: the diamond store (store table rows 7 to 9); its second and third offers carry
// badges.
// Main thread only.

#include "game/progress/store_layer.h"

class StoreDiamond : public StoreLayer {
public:
    static StoreDiamond* create(TopCoin* bar);
    // Also rewrites the diamond labels of the prop bars underneath.
    void refreshBuyAfter(int row) override;

    static TopCoin* m_coinDiamondLayer;

protected:
    StoreDiamond() = default;
    int firstRow() const override { return 7; }
    const char* goodsIcon() const override { return "MainUi/game_diamond.png"; }
    const char* titlePicture() const override { return "MainUi/Store/diamond_title.png"; }
    const char* badgeOf(int k) const override;
    TopCoin*& barSlot() const override { return m_coinDiamondLayer; }
};
