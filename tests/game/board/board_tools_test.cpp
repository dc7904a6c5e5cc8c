// The four tools on the level board (the classic board shares them): undo, re-roll, colour
// change and swap, and how they meet a highlighted group.

#include <gtest/gtest.h>

#include "common/board_fixture.h"
#include "common/board_world.h"
#include "engine/core/scene.h"
#include "game/board/gain.h"
#include "game/board/star_matrix.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"

namespace {

using board_fixture::gridFromRows;
using board_fixture::toRows;

// Drives the tools through taps and reads the outcome from the colour grid, the shared game data
// and the calls recorded by the layer and the effects. Boards are written as rows of letters that
// fill the grid from the bottom: the last string is row 8, so a two-row board occupies rows 7 and
// 8, and a dot or a missing letter is an empty cell. The checks below tie the letters to colour
// numbers: B is 0, G is 1, R is 3 and P is 4.
class ToolsTest : public board_fixture::TwoTapBoardTest<StarMatrix, board_fixture::RecordingLevelLayer> {
protected:
    // The first tap highlights the group and the second, on the same cell, confirms it. On a piece
    // without an equal neighbour neither tap pops anything.
    void popAt(StarMatrix* board, int i, int j) {
        tap(board, i, j);
        tap(board, i, j);
    }
};

TEST_F(ToolsTest, UndoRestoresTheBoardAndExactlyThePoints) {
    board_fixture::TableValues values;
    values.starLevels = {{5, 0}, {8, 53}};
    useTables(values);
    data()->setStarLevel(5, 2);
    data()->m_levelScore = 700;
    const std::initializer_list<std::string_view> rows = {"PGGGY", "RRGBB", "RGGPB"};
    StarMatrix* board = makeBoard(rows);
    // Six greens go: three in row 6, one in row 7 and two in row 8. The gain is therefore worked
    // out for 6 pieces with the second table entry, 8 and 53. Starting from 700 shows that undo
    // takes off just that gain instead of clearing the score.
    popAt(board, 6, 1);
    EXPECT_EQ(data()->m_levelScore, 700 + board::popGain(8, 53, 6));
    EXPECT_TRUE(layer.has("setStepBtnEnable 1"));

    board->backLastStep();
    EXPECT_EQ(data()->m_levelScore, 700);
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows(rows)));
    EXPECT_EQ(layer.last(), "refreshMenu");
    EXPECT_TRUE(layer.has("setStepBtnEnable 0"));
    EXPECT_TRUE(board->getIsFirstCrush());
    // Restored pieces grow in from nothing at their own cells.
    const Star* s = board->getStarAt(8, 4);
    EXPECT_EQ(s->getColor(), 0);
    EXPECT_EQ(s->m_index_i, 8);
    EXPECT_FLOAT_EQ(s->getScale(), 0.0f);

    // Only one step back: a second undo changes nothing.
    board->backLastStep();
    EXPECT_EQ(data()->m_levelScore, 700);
    EXPECT_EQ(layer.count("setStepBtnEnable 0"), 1);
}

// The statistics forget an undone pop: its pieces, and its group as the biggest.
TEST_F(ToolsTest, UndoTakesThePopOutOfTheGamesTally) {
    StarMatrix* board = makeBoard({"PGGGY", "RRGBB", "RGGPB"});
    tally::begin();
    // Takes the three blues at the right edge. The green above the gap still touches the other
    // greens, so the next pop is a group of six and becomes the new biggest.
    popAt(board, 7, 3);
    EXPECT_EQ(tally::current().pieces, 3);
    popAt(board, 6, 1);
    const int greens = tally::current().pieces - 3;
    EXPECT_GT(greens, 3);
    EXPECT_EQ(tally::current().biggestGroup, greens);
    board->backLastStep();
    EXPECT_EQ(tally::current().pieces, 3);
    // The earlier biggest group has to come back as well; it cannot be worked out from the piece
    // count, so undo must restore the value from before the pop.
    EXPECT_EQ(tally::current().biggestGroup, 3);
}

TEST_F(ToolsTest, UndoIsRefusedBeforeTheFirstPop) {
    StarMatrix* board = makeBoard({"RRG", "BYP"});
    data()->m_levelScore = 50;
    board->backLastStep();
    EXPECT_EQ(data()->m_levelScore, 50);
    EXPECT_EQ(board->getLeftStarNum(), 6);
    EXPECT_TRUE(layer.calls.empty());
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            // The stored previous board is still blank. Restoring from it would wipe the grid,
            // which is why undo must refuse here and leave all 6 pieces standing.
            EXPECT_EQ(board->getLastColor(i, j), TwoTapBoard::kNoPiece);
        }
    }
}

TEST_F(ToolsTest, UndoIsOfferedAgainByTheNextPop) {
    StarMatrix* board = makeBoard({"RRGG", "BBYY"});
    popAt(board, 7, 0);
    board->backLastStep();
    popAt(board, 8, 2);
    EXPECT_EQ(layer.count("setStepBtnEnable 1"), 2);
    board->backLastStep();
    EXPECT_EQ(data()->m_levelScore, 0);
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({"RRGG", "BBYY"})));
}

TEST_F(ToolsTest, ReRollKeepsTheShapeAndRedrawsEveryColour) {
    StarMatrix* board = makeBoard({"R", "R.G", "RBG"});
    const board::Grid before = board->colourGrid();
    Star* old = board->getStarAt(8, 0);
    board->restructureStars();
    const board::Grid after = board->colourGrid();
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            EXPECT_EQ(after.isEmpty(i, j), before.isEmpty(i, j)) << i << "," << j;
            if (!after.isEmpty(i, j)) {
                // Only a valid colour is asked for, not a different one from before; what must
                // stay the same is which cells are filled.
                EXPECT_TRUE(board::isColour(after.at(i, j)));
            }
        }
    }
    EXPECT_NE(board->getStarAt(8, 0), old);
    // Re-rolled pieces start at a tenth of their size, unlike pieces brought back by undo, which
    // start at zero.
    EXPECT_FLOAT_EQ(board->getStarAt(8, 0)->getScale(), 0.1f);
}

TEST_F(ToolsTest, ColourToolRecolorsOnePiece) {
    StarMatrix* board = makeBoard({"RGB", "YPR"});
    data()->m_touchState = TouchState::ChangeColour;
    layer.changeColor = 4;
    board->onTouch(sf::Vec2(300.0f, 30.0f));  // an empty cell: the tool stays armed
    EXPECT_EQ(data()->m_touchState, TouchState::ChangeColour);
    EXPECT_FALSE(layer.has("removeChangeBtn"));

    tap(board, 7, 0);
    EXPECT_EQ(board->getStarAt(7, 0)->getColor(), 4);
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);
    EXPECT_TRUE(layer.has("removeChangeBtn"));
    EXPECT_EQ(effects.count("playChangeColor"), 1);
    EXPECT_EQ(effects.count("animation changeColor_"), 1);
}

TEST_F(ToolsTest, ColourToolOnTheSameColourIsUsedUpWithoutChange) {
    StarMatrix* board = makeBoard({"RGB", "YPR"});
    Star* piece = board->getStarAt(8, 1);
    data()->m_touchState = TouchState::ChangeColour;
    layer.changeColor = 4;
    // The piece at (8, 1) is a P, already colour 4. The tool is still spent and its button
    // removed, but the piece object stays and no sound plays.
    tap(board, 8, 1);
    EXPECT_EQ(board->getStarAt(8, 1), piece);
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);
    EXPECT_TRUE(layer.has("removeChangeBtn"));
    EXPECT_EQ(effects.count("playChangeColor"), 0);
}

TEST_F(ToolsTest, SwapExchangesTwoColoursAnywhere) {
    // Only the top and bottom rows are filled, so the two cells are as far apart as the grid
    // allows, and a piece that wrongly fell after the swap would leave row 0.
    StarMatrix* board = makeBoard({"GYRBPGYRB", "", "", "", "", "", "", "", "BRYGPBRYR"});
    data()->m_touchState = TouchState::Swap;
    tap(board, 0, 0);
    EXPECT_NE(board->getStarAt(0, 0)->getChildByTag(TwoTapBoard::kMoveTag), nullptr);
    tap(board, 8, 8);
    EXPECT_EQ(board->getStarAt(0, 0)->getColor(), 3);
    EXPECT_EQ(board->getStarAt(8, 8)->getColor(), 1);
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);
    EXPECT_TRUE(layer.has("removeMoveBtn"));
    EXPECT_EQ(effects.count("playChange"), 1);
    EXPECT_EQ(effects.count("animation changeColor_"), 2);
    // Nothing fell: the pieces stay in their rows.
    EXPECT_EQ(board->getLeftStarNum(), 18);
    EXPECT_EQ(board->getStarAt(8, 8)->m_index_i, 8);
}

TEST_F(ToolsTest, SwapOnTheSameCellOrColour) {
    StarMatrix* board = makeBoard({"RGR", "BYP"});
    data()->m_touchState = TouchState::Swap;
    tap(board, 7, 0);
    // A second tap on the marked cell takes the choice back: the marker goes, but the tool stays
    // armed for another try.
    tap(board, 7, 0);
    EXPECT_EQ(board->getStarAt(7, 0)->getChildByTag(TwoTapBoard::kMoveTag), nullptr);
    EXPECT_EQ(data()->m_touchState, TouchState::Swap);

    tap(board, 7, 0);
    Star* first = board->getStarAt(7, 0);
    // Both cells hold R, so there is nothing to exchange, yet the tool is spent.
    tap(board, 7, 2);
    EXPECT_EQ(board->getStarAt(7, 0), first);
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);
    EXPECT_EQ(layer.count("removeMoveBtn"), 1);
    EXPECT_EQ(effects.count("playChange"), 0);

    board->removeMoveSelect();
    EXPECT_EQ(first->getChildByTag(TwoTapBoard::kMoveTag), nullptr);
}

// A tool that changes the board first drops the highlighted group (flags, markers, lists, link
// box), so no list keeps a piece the tool replaced.
TEST_F(ToolsTest, ToolsDropTheHighlightedGroupFirst) {
    for (int tool = 0; tool < 4; ++tool) {
        StarMatrix* board = makeBoard({"RRG", "BYP"});
        popAt(board, 7, 2);  // refused lone piece, nothing happens
        tap(board, 7, 0);
        ASSERT_EQ(data()->m_touchState, TouchState::Confirm);
        Star* highlighted = board->getStarAt(7, 0);
        layer.calls.clear();
        switch (tool) {
            case 0: board->restructureStars(); break;
            case 1:
                // Undo needs an earlier pop, so this case lays out a board with two pairs, pops
                // the greens and highlights the reds. The recorded calls are cleared after that,
                // so the hideLinkNum found below comes from the undo and not from the pop. The
                // piece is fetched again because the layout has changed since the first highlight.
                board->layOut(gridFromRows({"RRGG", "BYPP"}));
                popAt(board, 7, 2);
                tap(board, 7, 0);
                layer.calls.clear();
                highlighted = board->getStarAt(7, 0);
                board->backLastStep();
                break;
            case 2:
                data()->m_touchState = TouchState::ChangeColour;
                // Colour 1 matches the G at (7, 2), so a pair remains after the change.
                layer.changeColor = 1;
                tap(board, 7, 1);
                break;
            default:
                data()->m_touchState = TouchState::Swap;
                tap(board, 7, 1);
                tap(board, 8, 2);
                break;
        }
        EXPECT_TRUE(board->getSelectedList().empty()) << "tool " << tool;
        EXPECT_TRUE(board->getHighlightList().empty()) << "tool " << tool;
        EXPECT_FALSE(highlighted->isSelected()) << "tool " << tool;
        EXPECT_EQ(highlighted->getChildByTag(TwoTapBoard::kHighlightTag), nullptr) << "tool " << tool;
        EXPECT_TRUE(layer.has("hideLinkNum")) << "tool " << tool;
        EXPECT_EQ(data()->m_touchState, TouchState::Pick) << "tool " << tool;
        // The next tap picks afresh instead of confirming a group that is gone.
        const int score = data()->m_levelScore;
        tap(board, 8, 0);
        EXPECT_EQ(data()->m_levelScore, score) << "tool " << tool;
        board->removeFromParent();
        // The touch state lives in the shared game data and outlasts the board. After a re-roll
        // the colours are random, so the tap on (8, 0) may have highlighted a new group and left
        // the state at Confirm, which would spoil the next round.
        data()->m_touchState = TouchState::Pick;
    }
}

// Inputs: a board with one pair that a tool breaks up. Expected: the end test runs after the
// tool, so play ends with the leftover message.
TEST_F(ToolsTest, ABoardLeftWithoutAPairByAToolStillEnds) {
    StarMatrix* colour = makeBoard({"RRG", "BYP"});
    data()->m_touchState = TouchState::ChangeColour;
    layer.changeColor = 4;
    // Breaks the only pair: the top row turns from R R G into P R G, and no two neighbours match.
    // All 6 pieces are still there, hence the 6 in the message.
    tap(colour, 7, 0);
    EXPECT_TRUE(colour->isPlayOver());
    EXPECT_EQ(layer.count("floatLeftStarMsg 6"), 1);
    colour->removeFromParent();

    // The first board has already recorded the same message, so without this the count below would
    // be 2.
    layer.calls.clear();
    StarMatrix* swap = makeBoard({"RRG", "BYP"});
    data()->m_touchState = TouchState::Swap;
    // Exchanging R with the Y beneath it gives R Y G over B R P, again without a pair.
    tap(swap, 7, 1);
    tap(swap, 8, 1);
    EXPECT_TRUE(swap->isPlayOver());
    EXPECT_EQ(layer.count("floatLeftStarMsg 6"), 1);
}

}  // namespace
