/*
 * Turns a store row into its kind of goods and adds the row's amount to the matching purse; the
 * kind returned tells the stores whether there is anything to redraw.
 */
#include "game/progress/store_grant.h"

#include <cstdio>

#include "game/data/game_data.h"

StoreGoods storeGoodsOfRow(int row) {
    if (row >= 1 && row <= 3) return StoreGoods::Physical;
    if (row >= 4 && row <= 6) return StoreGoods::Coin;
    if (row >= 7 && row <= 9) return StoreGoods::Diamond;
    return StoreGoods::None;
}

StoreGoods grantStoreGoods(int row) {
    const StoreGoods goods = storeGoodsOfRow(row);
    if (goods == StoreGoods::None) {
        std::fprintf(stderr, "store: row %d sells nothing; no grant\n", row);
        return StoreGoods::None;
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    const int amount = data->getStoreGoodsNum(row);
    // Checked before the grant, so a negative table entry cannot take goods away. An amount of 0
    // passes and still returns the kind of goods.
    if (amount < 0) {
        std::fprintf(stderr, "store: row %d has a negative amount %d; no grant\n", row, amount);
        return StoreGoods::None;
    }
    switch (goods) {
        case StoreGoods::Physical: data->grant(GAMEDATA::Purse::Physical, amount); break;
        case StoreGoods::Coin: data->grant(GAMEDATA::Purse::Coin, amount); break;
        case StoreGoods::Diamond: data->grant(GAMEDATA::Purse::Diamond, amount); break;
        case StoreGoods::None: break;
    }
    return goods;
}
