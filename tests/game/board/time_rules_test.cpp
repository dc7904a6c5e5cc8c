#include <gtest/gtest.h>

#include <vector>

#include "common/board_fixture.h"
#include "engine/core/random48.h"
#include "game/board/refill.h"
#include "game/board/settle.h"
#include "game/board/time_specials.h"

namespace {

using board::Special;

// Inputs: gaps left by a pop. Expected: after the fall every column is full again, each column
// filled from its lowest empty cell up with draws in that order.
TEST(TimeRules, RefillKeepsTheBoardFull) {
    board::Grid grid = board_fixture::gridFromRows(
        {"RGBYPRGBY", "RGBYPRGBY", "R.BYPRGBY", "R.B..RGBY", "RGBYPRGBY", "RGBYPRG.Y", "RGBYPRGBY", "RGBYPRGB.", "RGBYPRGB."});
    board::fall(grid);
    sf::Random48::seed(5);
    std::vector<long> draws;
    for (int i = 0; i < 7; ++i) {
        draws.push_back(sf::Random48::below(5));
    }
    sf::Random48::seed(5);
    std::vector<board::Cell> created;
    board::refill(grid, &created);
    EXPECT_EQ(grid.count(), 81);
    const std::vector<board::Cell> order = {{1, 1}, {0, 1}, {0, 3}, {0, 4}, {0, 7}, {1, 8}, {0, 8}};
    ASSERT_EQ(created, order);
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(grid.at(order[k]), draws[k]) << k;
    }
}

struct SpecialCase {
    int propCount;
    int r;
    board::ChosenProps props;
    Special expected;
};

// Inputs: props chosen, the draw 0..100. Expected: one prop fires above 60 in the fixed order
// back-time, bomb, black hole, splash; several props each own a band of ten draws.
TEST(TimeRules, ChoosesTheSpecialOfAPop) {
    const board::ChosenProps all{true, true, true, true};
    const board::ChosenProps bombOnly{true, false, false, false};
    const board::ChosenProps splashOnly{false, true, false, false};
    const board::ChosenProps none{};
    const std::vector<SpecialCase> cases = {
        {0, 100, all, Special::None},
        {1, 60, bombOnly, Special::None},
        {1, 61, bombOnly, Special::Bomb},
        {1, 100, splashOnly, Special::ColourSplash},
        {1, 100, none, Special::None},  // the one prop is the score bonus
        {2, 20, all, Special::None},
        {2, 21, all, Special::BackTime},
        {2, 30, all, Special::BackTime},
        {2, 31, all, Special::Bomb},
        {2, 45, all, Special::BlackHole},
        {2, 60, all, Special::ColourSplash},
        {2, 61, all, Special::None},
        {3, 35, splashOnly, Special::None},
        {5, 55, splashOnly, Special::ColourSplash},
    };
    for (const SpecialCase& c : cases) {
        EXPECT_EQ(board::chooseSpecial(c.propCount, c.r, c.props), c.expected) << "count " << c.propCount << " r " << c.r;
    }
}

TEST(TimeRules, MeterFillsDropsTheExcessAndGoesNegativeOnRefusals) {
    const board::MeterAfterPop full = board::meterAfterPop(95.0f, 8);
    EXPECT_TRUE(full.superBomb);
    EXPECT_EQ(full.percent, 0.0f);
    const board::MeterAfterPop exact = board::meterAfterPop(96.0f, 4);
    EXPECT_TRUE(exact.superBomb);
    const board::MeterAfterPop part = board::meterAfterPop(50.0f, 4);
    EXPECT_FALSE(part.superBomb);
    EXPECT_EQ(part.percent, 54.0f);
    EXPECT_EQ(board::meterAfterRefusal(2.0f), -3.0f);
}

}  // namespace
