#pragma once
// StorePhysical: the stamina store (store table rows 1 to 3).
// Main thread only.

#include "game/progress/store_layer.h"

class StorePhysical : public StoreLayer {
public:
    static StorePhysical* create(TopCoin* bar);
    void refreshBuyAfter(int row) override;

    // The bar this store refreshes (null when none is shown).
    static TopCoin* m_physicalCoinLayer;

protected:
    StorePhysical() = default;
    int firstRow() const override { return 1; }
    const char* goodsIcon() const override { return "MainUi/life_star.png"; }
    const char* titlePicture() const override { return "MainUi/Store/phsical_title.png"; }
    TopCoin*& barSlot() const override { return m_physicalCoinLayer; }
};
