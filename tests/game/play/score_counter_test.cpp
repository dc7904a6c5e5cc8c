#include "game/play/score_counter.h"

#include <gtest/gtest.h>

#include <vector>

// Inputs: a shown value and a score. Expected: the values the display passes through, one a
// tick, until it rests on the score.
TEST(ScoreCounter, CountsTowardsTheScoreWithoutOvershooting) {
    struct Case {
        int from;
        int to;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0, 100, {20, 36, 48, 58, 66, 72, 77, 81, 84, 87, 89, 91, 92, 93, 94, 95, 96, 97, 98, 100}},
        {100, 0, {80, 64, 52, 42, 34, 28, 23, 19, 16, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 0}},
        {0, 7, {1, 2, 3, 4, 5, 7}},
        {5, 7, {7}},
        {7, 7, {7}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        int shown = c.from;
        for (int tick = 0; tick < 100 && (seen.empty() || shown != c.to); ++tick) {
            shown = nextShownScore(shown, c.to);
            seen.push_back(shown);
        }
        EXPECT_EQ(seen, c.steps) << "from " << c.from << " to " << c.to;
    }
}
