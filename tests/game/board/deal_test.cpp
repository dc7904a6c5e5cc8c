#include "game/board/deal.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/random48.h"

namespace {

// Inputs: a seed. Expected: the colours come from the generator row by row (rows 0..8, columns
// 0..8), so a seeded run deals the same board every time.
TEST(Deal, DrawsColoursRowByRow) {
    sf::Random48::seed(2024);
    std::array<long, board::kCells> draws{};
    for (long& d : draws) {
        d = sf::Random48::below(5);
    }
    sf::Random48::seed(2024);
    board::Grid grid;
    board::dealColours(grid);
    for (int r = 0; r < board::kSize; ++r) {
        for (int c = 0; c < board::kSize; ++c) {
            ASSERT_EQ(grid.at(r, c), draws[static_cast<std::size_t>(r * 9 + c)]) << r << "," << c;
        }
    }
}

TEST(Deal, UsesEveryColourAndNoOther) {
    std::array<int, 5> seen{};
    for (long seed = 1; seed <= 20; ++seed) {
        sf::Random48::seed(seed);
        board::Grid grid;
        board::dealColours(grid);
        for (int r = 0; r < board::kSize; ++r) {
            for (int c = 0; c < board::kSize; ++c) {
                ASSERT_TRUE(board::isColour(grid.at(r, c)));
                ++seen[static_cast<std::size_t>(grid.at(r, c))];
            }
        }
    }
    for (int count : seen) {
        EXPECT_GT(count, 250);  // 1620 cells, about 324 of each colour
    }
}

TEST(Deal, AForcedSeedDealsTheSameBoardAtEverySeedingPoint) {
    sf::Random48::forceSeed(77);
    board::seedForNewBoard();
    board::Grid first;
    board::dealColours(first);
    board::seedForNewBoard();
    board::Grid second;
    board::dealColours(second);
    sf::Random48::clearForcedSeed();
    EXPECT_EQ(first, second);
}

}  // namespace
