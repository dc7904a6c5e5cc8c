// The level board through a recording layer: the tap protocol, scoring, fall and close on the
// pieces, the end of play, the clearing, the level decision and the failure dialog.

#include "game/board/star_matrix.h"

#include <gtest/gtest.h>

#include "common/board_fixture.h"
#include "common/board_world.h"
#include "engine/core/random48.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "game/board/deal.h"
#include "game/board/gain.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"

namespace {

using board_fixture::cellPoint;
using board_fixture::gridFromRows;
using board_fixture::toRows;

class LevelBoardTest : public board_fixture::TwoTapBoardTest<StarMatrix, board_fixture::RecordingLevelLayer> {};

TEST_F(LevelBoardTest, DealsEveryCellRowByRowAndKeepsEachPieceInItsCell) {
    sf::Random48::forceSeed(42);
    StarMatrix* board = StarMatrix::create(&layer);
    sf::Random48::seed(42);
    board::Grid expected;
    board::dealColours(expected);
    sf::Random48::clearForcedSeed();

    EXPECT_EQ(toRows(board->colourGrid()), toRows(expected));
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            const Star* s = board->getStarAt(i, j);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->m_index_i, i);
            EXPECT_EQ(s->m_index_j, j);
            EXPECT_EQ(s->getDesPosition(), StarBoard::getPositionByIndex(i, j));
            EXPECT_FLOAT_EQ(s->getScale(), 0.1f);
        }
    }
    // New pieces start at the origin and stand at their cell after the first step.
    board->updateStar(1.0f / 60.0f);
    EXPECT_EQ(board->getStarAt(0, 8)->getPosition(), StarBoard::getPositionByIndex(0, 8));
}

// Inputs: board-relative points. Expected: the cell by truncation towards zero, nothing off the
// board, nothing for points too far away to convert.
TEST_F(LevelBoardTest, MapsTapsToCells) {
    StarMatrix* board = makeBoard({"RGBYPRGBY", "RGBYPRGBY", "RGBYPRGBY", "RGBYPRGBY", "RGBYPRGBY", "RGBYPRGBY",
                                   "RGBYPRGBY", "RGBYPRGBY", "RGBYPRGBY"});
    struct Case {
        sf::Vec2 p;
        int i;
        int j;
    };
    const Case onBoard[] = {{{0, 0}, 8, 0}, {{-49.0f, -49.0f}, 8, 0}, {{449.0f, 449.0f}, 0, 8}, {{60.0f, 120.0f}, 6, 1}};
    for (const Case& c : onBoard) {
        const Star* s = board->getStarByTouch(c.p);
        ASSERT_NE(s, nullptr) << c.p.x << "," << c.p.y;
        EXPECT_EQ(s->m_index_i, c.i);
        EXPECT_EQ(s->m_index_j, c.j);
    }
    const sf::Vec2 offBoard[] = {{-50.0f, 0}, {450.0f, 0}, {0, 450.0f}, {0, -50.0f}, {1e30f, 0}, {0, -1e30f},
                                 {std::numeric_limits<float>::quiet_NaN(), 10.0f}};
    for (const sf::Vec2 p : offBoard) {
        EXPECT_EQ(board->getStarByTouch(p), nullptr) << p.x << "," << p.y;
    }
}

TEST_F(LevelBoardTest, FirstTapHighlightsSecondTapPops) {
    StarMatrix* board = makeBoard({"RRG", "BRG"});
    tap(board, 8, 1);
    EXPECT_EQ(data()->m_touchState, TouchState::Confirm);
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"showLinkNum 3 3"}));
    ASSERT_EQ(board->getHighlightList().size(), 3u);
    for (const auto& s : board->getHighlightList()) {
        EXPECT_NE(s->getChildByTag(TwoTapBoard::kHighlightTag), nullptr);
        EXPECT_TRUE(s->isSelected());
    }

    tap(board, 7, 0);
    const int gain = board::popGain(5, 0, 3);
    EXPECT_EQ(data()->m_levelScore, gain);
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"showLinkNum 3 3", "hideLinkNum", "getScoreAni 3 3 25,75",
                                                     "refreshMenu", "showLinkNum 3 3", "setStepBtnEnable 1"}));
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({".G", "BG"})));
    EXPECT_EQ(effects.count("playPop"), 3);
    EXPECT_EQ(effects.count("playCombo 3"), 1);
    EXPECT_TRUE(board->getHighlightList().empty());
    EXPECT_TRUE(board->getSelectedList().empty());
}

// Inputs: a highlighted group, then a tap on an empty cell, off the board, or on another piece
// of the group. Expected: each pops the highlighted group.
TEST_F(LevelBoardTest, AnyTapOffThePiecesOrOnTheGroupConfirms) {
    const sf::Vec2 confirms[] = {cellPoint(0, 0), sf::Vec2(-200.0f, 30.0f), sf::Vec2(30.0f, 600.0f), cellPoint(7, 1)};
    for (const sf::Vec2 p : confirms) {
        StarMatrix* board = makeBoard({"RR.", "RGB"});
        tap(board, 8, 0);
        board->onTouch(p);
        EXPECT_EQ(board->getLeftStarNum(), 2) << p.x << "," << p.y;
        EXPECT_EQ(data()->m_touchState, TouchState::Pick);
        board->removeFromParent();
        data()->m_levelScore = 0;
    }
}

TEST_F(LevelBoardTest, TapOnAnotherGroupMovesTheHighlight) {
    StarMatrix* board = makeBoard({"RRBB", "GYYP"});
    tap(board, 7, 0);
    tap(board, 8, 1);
    EXPECT_EQ(data()->m_touchState, TouchState::Confirm);
    EXPECT_EQ(board->getLeftStarNum(), 8);
    EXPECT_EQ(board->getStarAt(7, 0)->getChildByTag(TwoTapBoard::kHighlightTag), nullptr);
    EXPECT_FALSE(board->getStarAt(7, 0)->isSelected());
    EXPECT_NE(board->getStarAt(8, 2)->getChildByTag(TwoTapBoard::kHighlightTag), nullptr);
    EXPECT_EQ(layer.last(), "showLinkNum 2 2");
}

TEST_F(LevelBoardTest, TheStateDumpShowsTheBoard) {
    StarMatrix* board = makeBoard({"RR", "GB"});
    tap(board, 7, 0);
    nlohmann::json out;
    board->describe(out);
    EXPECT_EQ(out["class"], "StarMatrix");
    EXPECT_EQ(out["board"][7], "33.......");
    EXPECT_EQ(out["board"][8], "10.......");
    EXPECT_EQ(out["left"], 4);
    EXPECT_EQ(out["touchState"], 2);
    EXPECT_EQ(out["highlighted"], 2);
    EXPECT_EQ(out["tip"], false);
    nlohmann::json piece;
    board->getStarAt(8, 1)->describe(piece);
    EXPECT_EQ(piece["class"], "Star");
    EXPECT_EQ(piece["color"], 0);
    EXPECT_EQ(piece["row"], 8);
    EXPECT_EQ(piece["col"], 1);
}

// A confirm state left over without a highlighted group (a tool cancelled from the prop bar)
// pops nothing; a highlight made again wears one marker per piece.
TEST_F(LevelBoardTest, StaleStatesPopNothing) {
    StarMatrix* board = makeBoard({"RRG", "BYP"});
    data()->m_touchState = TouchState::Confirm;
    tap(board, 7, 0);
    EXPECT_EQ(board->getLeftStarNum(), 6);
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);

    tap(board, 7, 0);
    data()->m_touchState = TouchState::Pick;
    tap(board, 7, 1);
    EXPECT_EQ(board->getLeftStarNum(), 6);
    int markers = 0;
    for (sf::Node* child : board->getStarAt(7, 0)->getChildren()) {
        markers += child->getTag() == TwoTapBoard::kHighlightTag ? 1 : 0;
    }
    EXPECT_EQ(markers, 1);
}

TEST_F(LevelBoardTest, LonePieceIsRefused) {
    StarMatrix* board = makeBoard({"RG", "GR"});
    tap(board, 7, 0);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"playNotCrush"}));
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"hideLinkNum"}));
    EXPECT_EQ(data()->m_touchState, TouchState::Pick);
    EXPECT_TRUE(board->getSelectedList().empty());
    EXPECT_FALSE(board->getStarAt(7, 0)->isSelected());
}

// A lone piece tapped while a group is highlighted only hides the link box; the highlighted
// group stays the selection, so the next tap off the pieces pops that group.
TEST_F(LevelBoardTest, LonePieceWhileHighlightedKeepsTheGroup) {
    StarMatrix* board = makeBoard({"RRG", "BYP"});
    tap(board, 7, 0);
    layer.calls.clear();
    effects.calls.clear();
    tap(board, 8, 2);
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"hideLinkNum"}));
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_EQ(data()->m_touchState, TouchState::Confirm);
    ASSERT_EQ(board->getSelectedList().size(), 2u);
    EXPECT_FALSE(board->getStarAt(8, 2)->isSelected());
    EXPECT_NE(board->getStarAt(7, 1)->getChildByTag(TwoTapBoard::kHighlightTag), nullptr);

    board->onTouch(sf::Vec2(-100.0f, -100.0f));
    EXPECT_EQ(data()->m_levelScore, board::popGain(5, 0, 2));
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({"..G", "BYP"})));
}

TEST_F(LevelBoardTest, PopsFallAndCloseColumnsOnThePieces) {
    StarMatrix* board = makeBoard({"G.Y", "RBB", "RPB"});
    Star* green = board->getStarAt(6, 0);
    Star* yellow = board->getStarAt(6, 2);
    tap(board, 7, 0);
    tap(board, 7, 0);
    // Green falls to the bottom of column 0; column 1 keeps purple; nothing closes.
    EXPECT_EQ(board->getStarAt(8, 0), green);
    EXPECT_EQ(green->m_index_i, 8);
    EXPECT_EQ(green->getDesPosition(), StarBoard::getPositionByIndex(8, 0));

    tap(board, 7, 1);
    tap(board, 7, 1);
    // Blue group of three gone: yellow falls to the bottom of column 2.
    EXPECT_EQ(board->getStarAt(8, 2), yellow);
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({"GPY"})));

    // The pieces glide down, 4 units a frame, and stop on their cells.
    for (int k = 0; k < 60; ++k) {
        board->updateStar(1.0f / 60.0f);
    }
    EXPECT_EQ(green->getPosition(), StarBoard::getPositionByIndex(8, 0));
    EXPECT_EQ(yellow->getPosition(), StarBoard::getPositionByIndex(8, 2));
}

TEST_F(LevelBoardTest, EmptyColumnsCloseToTheLeft) {
    StarMatrix* board = makeBoard({"YRRB", "GRRP"});
    Star* blue = board->getStarAt(7, 3);
    tap(board, 8, 1);
    tap(board, 8, 1);
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({"YB", "GP"})));
    EXPECT_EQ(board->getStarAt(7, 1), blue);
    EXPECT_EQ(blue->m_index_j, 1);
    EXPECT_EQ(blue->getDesPosition(), StarBoard::getPositionByIndex(7, 1));
}

// Inputs: the colour's upgrade level and table row. Expected: points from that row with the
// bonus rounding, the history score and the 1-based history level stored, the badge called
// when the target is reached.
TEST_F(LevelBoardTest, ScoresIntoTheLevelScoreAndHistory) {
    board_fixture::TableValues values;
    values.starLevels = {{5, 0}, {7, 53}};
    values.checkpoints = {10, 20, 40};
    useTables(values);
    data()->setStarLevel(3, 2);
    data()->setCurLevel(2);
    StarMatrix* board = makeBoard({"RRRRRRRRR", "RGB"});
    tap(board, 8, 0);
    tap(board, 8, 0);
    const int gain = board::popGain(7, 53, 10);
    EXPECT_EQ(gain, 700 + 370);
    EXPECT_EQ(data()->m_levelScore, gain);
    EXPECT_EQ(data()->getHistoryScore(), gain);
    EXPECT_EQ(data()->getHistoryLevel(), 3);
    EXPECT_TRUE(layer.has("reachTargetScore"));
}

TEST_F(LevelBoardTest, TheLastPopEndsPlayOnceAndFreezesTheBoard) {
    StarMatrix* board = makeBoard({"RRG", "BYB"});
    tap(board, 7, 0);
    tap(board, 7, 0);
    EXPECT_TRUE(board->isPlayOver());
    EXPECT_EQ(layer.count("floatLeftStarMsg 4"), 1);
    // The undo button was never enabled for a board that ended with its first pop.
    EXPECT_FALSE(layer.has("setStepBtnEnable 1"));

    const std::size_t calls = layer.calls.size();
    const int score = data()->m_levelScore;
    tap(board, 8, 0);
    tap(board, 8, 0);
    board->restructureStars();
    board->backLastStep();
    data()->m_touchState = TouchState::ChangeColour;
    tap(board, 8, 0);
    EXPECT_EQ(layer.calls.size(), calls);
    EXPECT_EQ(data()->m_levelScore, score);
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({"..G", "BYB"})));
}

// Inputs: a board popped from its lower left corner until play ends. Expected: the game's tally counts the board as cleared only
// when the pop leaves nothing; pieces the end clears one by one do not make it a cleared board.
TEST_F(LevelBoardTest, OnlyABoardPoppedToNothingCountsAsCleared) {
    const struct {
        std::initializer_list<std::string_view> rows;
        int cleared;
    } cases[] = {{{"RR"}, 1}, {{"BB", "RR"}, 1}, {{"RRB"}, 0}, {{"GB", "RR"}, 0}};
    for (const auto& c : cases) {
        tally::begin();
        StarMatrix* board = makeBoard(c.rows);
        tap(board, 8, 0);
        tap(board, 8, 0);
        if (!board->isPlayOver()) {
            tap(board, 8, 0);
            tap(board, 8, 0);
        }
        ASSERT_TRUE(board->isPlayOver());
        board->setNeedClear(true);
        for (int k = 0; k < 10; ++k) board->updateStar(0.06f);
        EXPECT_EQ(board->getLeftStarNum(), 0);
        EXPECT_EQ(tally::current().boardsCleared, c.cleared) << *c.rows.begin();
        board->removeFromParent();
    }
}

// Inputs: pieces left when play ends. Expected: one piece per step, row by row from the top
// left, each step once more than 0.05 s has gathered; the level decision on the step that finds
// the board empty.
TEST_F(LevelBoardTest, ClearsOnePiecePerStepThenDecides) {
    StarMatrix* board = makeBoard({"RGRGRGRGR", "GRGRGRGRG", "RGRGRGRGR", "GRGRGRGRG"});
    ASSERT_EQ(board->getLeftStarNum(), 36);
    data()->m_levelScore = data()->m_targetScore;
    board->setNeedClear(true);
    int steps = 0;
    while (board->getLeftStarNum() > 0) {
        const int before = board->getLeftStarNum();
        board->updateStar(0.04f);
        EXPECT_EQ(board->getLeftStarNum(), before) << "0.04 s is not enough";
        board->updateStar(0.02f);
        ASSERT_EQ(board->getLeftStarNum(), before - 1);
        ++steps;
    }
    EXPECT_EQ(steps, 36);
    EXPECT_FALSE(layer.has("gotoNextLevel"));
    board->updateStar(0.06f);
    EXPECT_EQ(layer.count("gotoNextLevel"), 1);
    EXPECT_EQ(data()->m_curLevel, 1);
    EXPECT_EQ(data()->m_targetScore, 2000);
    // A late second request does not decide again.
    board->setNeedClear(true);
    board->updateStar(0.06f);
    EXPECT_EQ(layer.count("gotoNextLevel"), 1);
}

TEST_F(LevelBoardTest, ClearingTakesTheTopLeftPieceFirst) {
    StarMatrix* board = makeBoard({"..G", "R.Y"});
    board->setNeedClear(true);
    board->updateStar(0.06f);
    EXPECT_EQ(toRows(board->colourGrid()), toRows(gridFromRows({"", "R.Y"})));
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"playPop", "particle 1"}));
}

struct DecisionCase {
    int curLevel;
    bool reached;
    bool nextLevel;
};

// Inputs: level index (of 51 rows) and whether the target was reached. Expected: the next level
// up to index 49; at index 50 (the table's last row) or with the target missed, the dialog.
TEST_F(LevelBoardTest, DecidesBetweenNextLevelAndTheFailureDialog) {
    const DecisionCase cases[] = {{0, true, true}, {0, false, false}, {49, true, true}, {50, true, false}};
    for (const DecisionCase& c : cases) {
        layer.calls.clear();
        data()->setCurLevel(c.curLevel);
        data()->m_levelScore = c.reached ? data()->m_targetScore : data()->m_targetScore - 1;
        StarMatrix* board = makeBoard({});
        board->setNeedClear(true);
        board->updateStar(0.06f);
        EXPECT_EQ(layer.has("gotoNextLevel"), c.nextLevel) << "level " << c.curLevel;
        EXPECT_EQ(board->isTipShown(), !c.nextLevel) << "level " << c.curLevel;
        EXPECT_EQ(data()->m_curLevel, c.nextLevel ? c.curLevel + 1 : c.curLevel);
        board->removeFromParent();
    }
}

class FailureDialogTest : public LevelBoardTest {
protected:
    StarMatrix* failedBoard(int curLevel) {
        data()->setCurLevel(curLevel);
        data()->m_levelScore = 0;
        StarMatrix* board = makeBoard({});
        board->setNeedClear(true);
        board->updateStar(0.06f);
        EXPECT_TRUE(board->isTipShown());
        return board;
    }
};

TEST_F(FailureDialogTest, CountsDownThreeTwoOneThenGameOver) {
    StarMatrix* board = failedBoard(3);
    EXPECT_EQ(board->getCountDown(), 3);
    EXPECT_NE(StarMatrix::m_tipLayer, nullptr);
    seconds(1.0);
    EXPECT_EQ(board->getCountDown(), 2);
    seconds(1.0);
    EXPECT_EQ(board->getCountDown(), 1);
    EXPECT_FALSE(layer.has("gotoGameOver"));
    seconds(1.0);
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    seconds(3.0);
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    // The dialog's buttons after the countdown do not end the game twice.
    board->onCloseButton();
    board->onPassButton();
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    EXPECT_FALSE(layer.has("gotoNextLevel"));
}

TEST_F(FailureDialogTest, PassMovesOnAndStopsTheCountdown) {
    StarMatrix* board = failedBoard(3);
    data()->m_levelScore = 1234;
    seconds(1.0);
    board->onPassButton();
    EXPECT_EQ(layer.count("gotoNextLevel"), 1);
    EXPECT_EQ(data()->m_curLevel, 4);
    EXPECT_EQ(data()->m_levelScore, 1234);
    EXPECT_FALSE(board->isTipShown());
    EXPECT_EQ(StarMatrix::m_tipLayer, nullptr);
    seconds(4.0);
    EXPECT_FALSE(layer.has("gotoGameOver"));
}

TEST_F(FailureDialogTest, PassOnTheLastRowActsAsClose) {
    StarMatrix* board = failedBoard(50);
    board->onPassButton();
    EXPECT_FALSE(layer.has("gotoNextLevel"));
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    EXPECT_EQ(data()->m_curLevel, 50);
    seconds(4.0);
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
}

TEST_F(FailureDialogTest, CloseEndsTheGameOnce) {
    StarMatrix* board = failedBoard(0);
    board->onCloseButton();
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    EXPECT_FALSE(board->isTipShown());
    seconds(4.0);
    board->onCloseButton();
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
}

TEST_F(FailureDialogTest, TheDialogSwallowsTouchesBelowIt) {
    failedBoard(0);
    int reached = 0;
    auto* below = sf::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&](sf::Touch*, sf::Event*) {
        ++reached;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    EngineTest::tap(240.0f, 700.0f);
    EXPECT_EQ(reached, 0);
}

}  // namespace
