#pragma once
// The one way the stores hand out goods: store table rows 1-3 are stamina, 4-6 coins, 7-9
// diamonds. Counts saturate at the largest integer instead of wrapping.
// Main thread only.

enum class StoreGoods { None, Physical, Coin, Diamond };

// What a store table row sells.
StoreGoods storeGoodsOfRow(int row);
// Adds the row's goods to the record. None (granting nothing, one stderr line) for a row outside
// 1..9 or a negative amount in the table.
StoreGoods grantStoreGoods(int row);
// a + b clamped to the int range.
int saturatingAdd(int a, int b);
