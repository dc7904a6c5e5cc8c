// The golden replay: the same seeded game through the shared rules and through the level
// board's two-tap protocol ends on the same board with the same score.

#include <gtest/gtest.h>

#include <vector>

#include "common/board_fixture.h"
#include "common/board_golden.h"
#include "common/board_world.h"
#include "engine/core/random48.h"
#include "engine/core/scene.h"
#include "game/board/deal.h"
#include "game/board/end_test.h"
#include "game/board/gain.h"
#include "game/board/groups.h"
#include "game/board/star_matrix.h"
#include "game/data/game_data.h"

namespace {

// Passes the recorded rows through a grid and back, so both sides of the comparison have the same
// text form whatever padding the recorded rows leave out.
std::string goldenRows() {
    std::vector<std::string_view> rows(board_golden::kFinalRows.begin(), board_golden::kFinalRows.end());
    return board_fixture::toRows(board_fixture::gridFromRows(rows));
}

TEST(GoldenReplay, RulesEndOnTheRecordedBoard) {
    sf::Random48::seed(board_golden::kSeed);
    board::Grid grid;
    board::dealColours(grid);
    int score = 0;
    for (const board::Cell move : board_golden::kMoves) {
        // Each move is only meaningful on the board left by the earlier ones, so the first that
        // pops fewer than two pieces stops the test.
        const int popped = board::popAndSettle(grid, move);
        ASSERT_GE(popped, 2) << move.row << "," << move.col;
        score += board::popGain(5, 0, popped);
    }
    ASSERT_TRUE(board::isEnded(grid));
    EXPECT_EQ(grid.count(), board_golden::kLeft);
    // The leftover bonus is added once, after the last pop; each pop earned 5·n², so a pair gave
    // 20.
    EXPECT_EQ(score + board::leftBonus(grid.count()), board_golden::kScore);
    EXPECT_EQ(board_fixture::toRows(grid), goldenRows());
}

class GoldenLevelBoard : public board_fixture::BoardTest {};

TEST_F(GoldenLevelBoard, TapsEndOnTheRecordedBoard) {
    board_fixture::RecordingLevelLayer layer;
    // The seed is forced before create and cleared right after it, so the colours have to be drawn
    // inside create and later tests do not inherit the seed.
    sf::Random48::forceSeed(board_golden::kSeed);
    StarMatrix* board = StarMatrix::create(&layer);
    sf::Random48::clearForcedSeed();
    scene->addChild(board);
    for (const board::Cell move : board_golden::kMoves) {
        // The first tap selects the group and the second, on the same cell, pops it.
        board->onTouch(board_fixture::cellPoint(move.row, move.col));
        board->onTouch(board_fixture::cellPoint(move.row, move.col));
    }
    EXPECT_TRUE(board->isPlayOver());
    EXPECT_EQ(layer.count("floatLeftStarMsg 34"), 1);
    EXPECT_EQ(GAMEDATA::getInstance()->m_levelScore, board_golden::kScore);
    EXPECT_EQ(board_fixture::toRows(board->colourGrid()), goldenRows());
}

}  // namespace
