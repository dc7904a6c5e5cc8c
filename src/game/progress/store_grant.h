#pragma once
// The one way the stores hand out goods: store table rows 1-3 are stamina, 4-6 coins, 7-9
// diamonds. Goods go through the record's grant, which saturates instead of wrapping.
// Main thread only.

#include "game/data/saturating_add.h"

enum class StoreGoods { None, Physical, Coin, Diamond };

// What a store table row sells.
StoreGoods storeGoodsOfRow(int row);
// Adds the row's goods to the record. None (granting nothing, one stderr line) for a row outside
// 1..9 or a negative amount in the table.
StoreGoods grantStoreGoods(int row);
