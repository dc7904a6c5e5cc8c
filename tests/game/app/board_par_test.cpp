// The par of a game: each board's search with the scoring of its deal, a level run's sum over
// its boards on top of the score it started with, and a new game forgetting the last one.

#include "game/app/board_par.h"

#include <gtest/gtest.h>

#include "common/board_fixture.h"
#include "common/data_fixture.h"
#include "game/board/gain.h"

namespace {

using board_fixture::gridFromRows;

class BoardParTest : public sftest::GameDataTest {
protected:
    void TearDown() override {
        boardpar::reset();
        GameDataTest::TearDown();
    }
};

// At upgrade level 1 (factor 5, no extra) a board holding one group of n and nothing else has
// the par 5·n² + 2000 (cleared to zero).
const board::Grid kPair = gridFromRows({"RR"});          // 20 + 2000
const board::Grid kFour = gridFromRows({"GG", "GG"});    // 80 + 2000

// Inputs: games of each mode with their boards. Expected: the par of the game's boards, a level
// run's carried score added once.
TEST_F(BoardParTest, AGamesParIsItsBoardsParsOnTopOfTheScoreItStartedWith) {
    const struct {
        const char* name;
        GameMode mode;
        int carried;
        std::vector<board::Grid> boards;
        int par;
    } cases[] = {
        {"classic", GameMode::Classic, 0, {kPair}, 2020},
        {"level run of two boards", GameMode::Level, 0, {kPair, kFour}, 2020 + 2080},
        {"continued level run", GameMode::Level, 7000, {kFour}, 7000 + 2080},
    };
    for (const auto& c : cases) {
        boardpar::startGame(c.mode, c.carried);
        for (const board::Grid& grid : c.boards) boardpar::boardDealt(grid);
        const std::optional<boardpar::GamePar> par = boardpar::gamePar();
        ASSERT_TRUE(par) << c.name;
        EXPECT_EQ(par->mode, c.mode) << c.name;
        EXPECT_EQ(par->par, c.par) << c.name;
        EXPECT_EQ(par->boards, static_cast<int>(c.boards.size())) << c.name;
        EXPECT_EQ(boardpar::pendingBoards(), 0) << c.name;
    }
}

TEST_F(BoardParTest, AGameWithoutABoardHasNoParAndANewGameForgetsTheLast) {
    EXPECT_FALSE(boardpar::gamePar());
    boardpar::boardDealt(kPair);  // before any game: not counted anywhere
    boardpar::startGame(GameMode::Classic, 0);
    EXPECT_FALSE(boardpar::gamePar());
    boardpar::boardDealt(kFour);
    boardpar::startGame(GameMode::Time, 0);
    EXPECT_FALSE(boardpar::gamePar());
    boardpar::startGame(GameMode::Classic, 0);
    boardpar::boardDealt(kPair);
    EXPECT_EQ(boardpar::gamePar()->par, 2020);
}

// The par belongs to the board as it was dealt: an upgrade bought after the deal (between the
// deal and the result) does not change it, one bought before does.
TEST_F(BoardParTest, ParUsesTheScoringOfTheDeal) {
    boardpar::startGame(GameMode::Classic, 0);
    boardpar::boardDealt(kFour);
    data().setStarLevel(1, 5);  // green: factor 6, 4 % extra
    EXPECT_EQ(boardpar::gamePar()->par, 2080);

    boardpar::startGame(GameMode::Classic, 0);
    boardpar::boardDealt(kFour);
    EXPECT_EQ(boardpar::gamePar()->par, board::popGain(data().getStarUpScore(5), data().getStarScoreAdd(5), 4) + 2000);
}

}  // namespace
