// The classic board deals from the board in play: a requested seed gives the same grid however
// the generator stood and whatever seed is forced, and a fresh board keeps the seed it was dealt
// from, so asking for that seed deals it again. The level board is untouched by requests.

#include <gtest/gtest.h>

#include "common/board_world.h"
#include "engine/core/clock.h"
#include "engine/core/random48.h"
#include "game/board/star_matrix.h"
#include "game/board/star_matrix_classic.h"
#include "game/data/board_in_play.h"

namespace {

class BoardInPlayDeal : public board_fixture::BoardTest {
protected:
    void TearDown() override {
        boardplay::reset();
        sf::Random48::clearForcedSeed();
        sf::Clock::reset();
        BoardTest::TearDown();
    }
    board::Grid dealClassic() {
        StarMatrixCalssic* board = StarMatrixCalssic::create(&classicLayer);
        scene->addChild(board);
        const board::Grid grid = board->colourGrid();
        board->removeFromParent();
        return grid;
    }
    board_fixture::RecordingClassicLayer classicLayer;
    board_fixture::RecordingLevelLayer levelLayer;
};

TEST_F(BoardInPlayDeal, AFreshBoardDealsAgainFromTheSeedItKept) {
    sf::Clock::freezeAt(1767052800);
    const board::Grid first = dealClassic();
    ASSERT_TRUE(boardplay::current());
    const BoardInPlay played = *boardplay::current();
    EXPECT_EQ(played.kind, boardcode::BoardKind::Classic);
    // The next fresh board differs; asking for the kept seed deals the first one again.
    EXPECT_NE(dealClassic(), first);
    sf::Random48::seed(99);
    boardplay::request(played);
    EXPECT_EQ(dealClassic(), first);
    EXPECT_EQ(boardplay::current()->seed, played.seed);
    // A request is used up by one deal.
    EXPECT_NE(dealClassic(), first);
}

TEST_F(BoardInPlayDeal, ARequestedSeedWinsOverAForcedOne) {
    BoardInPlay daily;
    daily.kind = boardcode::BoardKind::Daily;
    daily.seed = 3729744586u;
    boardplay::request(daily);
    const board::Grid unforced = dealClassic();
    sf::Random48::forceSeed(7);
    boardplay::request(daily);
    EXPECT_EQ(dealClassic(), unforced);
    EXPECT_TRUE(boardplay::current()->isDaily());
    // Under a forced seed a fresh board names that seed.
    dealClassic();
    EXPECT_EQ(boardplay::current()->seed, 7u);
    EXPECT_EQ(boardplay::current()->kind, boardcode::BoardKind::Classic);
}

TEST_F(BoardInPlayDeal, ALevelBoardLeavesTheRequestForTheNextClassicBoard) {
    BoardInPlay code;
    code.seed = 5u;
    boardplay::request(code);
    StarMatrix* level = StarMatrix::create(&levelLayer);
    scene->addChild(level);
    EXPECT_FALSE(boardplay::current());
    dealClassic();
    ASSERT_TRUE(boardplay::current());
    EXPECT_EQ(boardplay::current()->seed, 5u);
}

}  // namespace
