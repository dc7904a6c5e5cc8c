#pragma once
// The three things a player pays with. The numbers are the floating shortage messages' kinds.

enum class Currency : int {
    Coin = 1,
    Diamond = 2,
    Physical = 3,  // stamina
};
