// The classic board: the shared two-tap rules with its own sounds, score and end of game.

#include "game/board/star_matrix_classic.h"

#include <gtest/gtest.h>

#include "common/board_fixture.h"
#include "common/board_world.h"
#include "engine/core/scene.h"
#include "game/board/gain.h"
#include "game/data/game_data.h"

namespace {

// Taps name a row and a column. Row 8 is the bottom, so a picture of two rows fills rows 7 and 8.
class ClassicBoardTest : public board_fixture::TwoTapBoardTest<StarMatrixCalssic, board_fixture::RecordingClassicLayer> {};

// The blue piece at (8, 0) stays silent while nothing is highlighted. Once the two reds are
// highlighted, the same tap sounds and the reds stay highlighted. The level board does the
// reverse.
TEST_F(ClassicBoardTest, LonePiecesSoundOnlyWhileAGroupIsHighlighted) {
    StarMatrixCalssic* board = makeBoard({"RRG", "BYP"});
    tap(board, 8, 0);
    EXPECT_EQ(effects.count("playNotCrush"), 0);
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"hideLinkNum"}));

    tap(board, 7, 0);
    tap(board, 8, 0);
    EXPECT_EQ(effects.count("playNotCrush"), 1);
    EXPECT_EQ(data()->m_touchState, TouchState::Confirm);
    EXPECT_EQ(board->getHighlightList().size(), 2u);
}

TEST_F(ClassicBoardTest, PopsScoreIntoTheClassicScoreAndHighScore) {
    data()->setClassicHighest(30);
    StarMatrixCalssic* board = makeBoard({"RRRG", "BYPG"});
    tap(board, 7, 0);
    tap(board, 7, 0);
    const int gain = board::popGain(5, 0, 3);
    EXPECT_EQ(data()->m_classicScore, gain);
    EXPECT_EQ(data()->m_levelScore, 0);
    EXPECT_EQ(data()->getClassicHighest(), std::max(30, gain));
    // The order counts as well as the content. 25,75 is the middle of cell (7, 0), measured from
    // the board's lower-left corner in cells of 50 units.
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"showLinkNum 3 3", "hideLinkNum", "getScoreAni 3 3 25,75",
                                                     "refreshCurScore", "setStepBtnEnable 1"}));
}

TEST_F(ClassicBoardTest, UndoTakesPointsBackFromTheClassicScore) {
    StarMatrixCalssic* board = makeBoard({"RRRG", "BYPG"});
    // Starting from 100 tells taking the gain back apart from resetting the score to 0.
    data()->m_classicScore = 100;
    tap(board, 7, 0);
    tap(board, 7, 0);
    board->backLastStep();
    EXPECT_EQ(data()->m_classicScore, 100);
    EXPECT_EQ(layer.last(), "refreshCurScore");
    EXPECT_EQ(board->getLeftStarNum(), 8);
}

// Inputs: pieces left at the end. Expected: the leftover message once, the clearing piece by
// piece, then game over once; never a next level.
TEST_F(ClassicBoardTest, EndsWithTheLeftoverClearingAndGameOver) {
    // Popping the two blues leaves 12 - 2 = 10 pieces, and once they have fallen no equal colours
    // touch, so play ends.
    StarMatrixCalssic* board = makeBoard({"RGRGRGRGR", "BBY"});
    tap(board, 8, 0);
    tap(board, 8, 0);
    EXPECT_EQ(layer.count("floatLeftStarMsg 10"), 1);
    board->setNeedClear(true);
    for (int k = 0; k < 10; ++k) {
        board->updateStar(0.06f);
    }
    EXPECT_EQ(board->getLeftStarNum(), 0);
    EXPECT_FALSE(layer.has("gotoGameOver"));
    // The eleventh step finds the board empty and ends the game; the twelfth must not end it
    // again.
    board->updateStar(0.06f);
    board->updateStar(0.06f);
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
}

}  // namespace
