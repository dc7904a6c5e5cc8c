#include "game/board/gain.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/data/game_data.h"

namespace {

struct GainCase {
    int up;
    int add;
    int n;
    int expected;
};

// Inputs: factor, extra percent, group size. Expected: up·n² plus the percent, taken in single
// precision and cut towards zero. The add 29 / 53 / 52 rows are where double precision would
// give a different (and so mismatched) value.
TEST(Gain, ScoresTheSquareWithTheBonusRounding) {
    const std::vector<GainCase> cases = {
        {5, 0, 2, 20},
        {5, 0, 10, 500},      // 25 times the pair
        {5, 10, 2, 22},
        {5, 10, 10, 550},
        {1, 29, 10, 129},     // 0.29f · 100 rounds up to 29.0f
        {1, 53, 10, 152},     // 0.53f · 100 lands just below 53
        {1, 52, 15, 341},     // 225 + 116, not 117
        {20, 35, 3, 243},
        {7, 3, 1, 7},         // 0.21 cut to 0
        {5, 100, 4, 160},
    };
    for (const GainCase& c : cases) {
        EXPECT_EQ(board::popGain(c.up, c.add, c.n), c.expected) << "up " << c.up << " add " << c.add << " n " << c.n;
    }
}

// Inputs: pieces left from -1 to 11 and far beyond. Expected: 2000 − 20·left² up to 9, else 0.
// The play screens take it through GAMEDATA::getJiangli.
TEST(Gain, LeftoverBonusTable) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 2000}, {1, 1980}, {2, 1920}, {3, 1820}, {4, 1680}, {5, 1500}, {6, 1280},    {7, 1020},
        {8, 720},  {9, 380},  {10, 0},   {11, 0},   {81, 0},   {-1, 0},   {INT_MIN, 0}, {INT_MAX, 0}};
    for (const auto& [left, bonus] : cases) {
        EXPECT_EQ(board::leftBonus(left), bonus) << "left " << left;
        EXPECT_EQ(GAMEDATA::getJiangli(left), bonus) << "left " << left;
    }
}

// Inputs: running score, bonus prop percent, lucky draw percent. Expected: the final score of a
// time or PK game (single precision, truncated).
TEST(Gain, ScoreWithBonusAddsBothPercentsAndTruncates) {
    struct Case {
        int score, percent, lucky, expected;
    };
    const Case cases[] = {{12345, 10, 0, 13579}, {12345, 0, 0, 12345}, {0, 10, 13, 0},
                          {9, 10, 0, 9},         {10, 10, 0, 11},      {1000, 10, 8, 1180}};
    for (const Case& c : cases) {
        EXPECT_EQ(board::scoreWithBonus(c.score, c.percent, c.lucky), c.expected)
            << c.score << " +" << c.percent << "% +" << c.lucky << "%";
    }
}

}  // namespace
