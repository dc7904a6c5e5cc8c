// The record's one path for coins, diamonds and stamina: grants saturate, spends never go below
// zero, and a negative amount from a table moves nothing.

#include <climits>

#include "common/data_fixture.h"

namespace {

using sftest::GameDataTest;
using Purse = GAMEDATA::Purse;

// Inputs: balance, amount. Expected: the balance after a grant.
TEST_F(GameDataTest, GrantSaturatesAndRefusesNegativeAmounts) {
    const struct {
        int held, amount, after;
    } cases[] = {{100, 50, 150}, {INT_MAX - 10, 500, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
                 {100, -50, 100}, {100, INT_MIN, 100},        {0, 5, 5}};
    for (Purse purse : {Purse::Coin, Purse::Diamond, Purse::Physical}) {
        for (const auto& c : cases) {
            data().setCoin(c.held);
            data().setDiamond(c.held);
            data().setPhysical(c.held);
            EXPECT_EQ(data().grant(purse, c.amount), c.after) << c.held << " + " << c.amount;
            EXPECT_EQ(data().balance(purse), c.after) << c.held << " + " << c.amount;
        }
    }
}

// Inputs: balance, price. Expected: whether it paid and the balance after.
TEST_F(GameDataTest, SpendTakesOnlyWhatIsHeld) {
    const struct {
        int held, price;
        bool paid;
        int after;
    } cases[] = {{100, 30, true, 70}, {100, 100, true, 0}, {100, 101, false, 100},
                 {0, 0, true, 0},     {100, -5, false, 100}, {INT_MAX, INT_MAX, true, 0}};
    for (const auto& c : cases) {
        data().setDiamond(c.held);
        EXPECT_EQ(data().spend(Purse::Diamond, c.price), c.paid) << c.held << " - " << c.price;
        EXPECT_EQ(data().getDiamond(), c.after) << c.held << " - " << c.price;
    }
}

}  // namespace
