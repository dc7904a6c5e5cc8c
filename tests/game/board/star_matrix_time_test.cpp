// The time board through a recording layer: pops at once, refill, the meter, each special
// piece, and the super bombs at the end of the game.

#include "game/board/star_matrix_time.h"

#include <gtest/gtest.h>

#include <string>

#include "common/board_fixture.h"
#include "common/board_world.h"
#include "engine/core/random48.h"
#include "engine/core/scene.h"
#include "game/board/gain.h"
#include "game/board/refill.h"
#include "game/board/settle.h"
#include "game/board/special_areas.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"

namespace {

using board_fixture::cellPoint;
using board_fixture::gridFromRows;
using board_fixture::toRows;

const std::string kStripes = "RGBYPRGBY";

// Builds time boards from a chosen grid and records what they ask of the layer and the effects. It
// does not use the two-tap base, because here a single tap pops. Delayed steps such as a late
// refill run only when a test lets time pass with seconds().
class TimeBoardTest : public board_fixture::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The mode decides which score a pop adds to. A test for another mode changes it after
        // this and before its board is made.
        data()->m_gameMode = GameMode::Time;
        data()->m_timeScore = 0;
    }
    // The grid replaces the pieces that create() dealt, and both call lists are emptied last, so a
    // test sees only what its own taps cause. The meter value layer.bombPercent is not reset here;
    // loops that must start from an empty meter set it to 0 themselves.
    StarMatrixTime* makeBoard(const board::Grid& grid) {
        StarMatrixTime* board = StarMatrixTime::create(&layer);
        scene->addChild(board);
        board->layOut(grid);
        layer.calls.clear();
        effects.calls.clear();
        return board;
    }
    // A full board with no pair at all: every row shifts the colour order by one.
    static board::Grid noPairs() {
        board::Grid g;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                // Neighbours in a row differ by 1 and neighbours in a column by 2, modulo 5, so
                // touching cells never match. For example (8, 0) is 16 % 5 = 1, while (7, 0) above
                // it is 14 % 5 = 4.
                g.set(i, j, (i * 2 + j) % 5);
            }
        }
        return g;
    }
    void tap(StarMatrixTime* board, int i, int j) { board->onTouch(cellPoint(i, j)); }
    // Every piece sits in the cell it names, so no pop can point at a stale piece.
    void expectConsistent(const StarMatrixTime* board) {
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                const Star* s = board->getStarAt(i, j);
                // A failed ASSERT leaves only this helper, not the test that called it. An empty
                // cell fails here, so call this only once the board has refilled.
                ASSERT_NE(s, nullptr) << i << "," << j;
                EXPECT_EQ(s->m_index_i, i);
                EXPECT_EQ(s->m_index_j, j);
                EXPECT_EQ(s->getParent(), board);
                EXPECT_EQ(s->getDesPosition(), StarBoard::getPositionByIndex(i, j));
            }
        }
    }
    GAMEDATA* data() { return GAMEDATA::getInstance(); }

    // Each board is created with a pointer to this recorder, and one recorder serves all the
    // boards a test makes, so its calls and its meter carry over from one board to the next.
    board_fixture::RecordingTimeLayer layer;
};

TEST_F(TimeBoardTest, ATapPopsAtOnceAndTheBoardRefills) {
    board::Grid grid = noPairs();
    // With these cells the group is exactly three: around it (6, 0) is 2, (7, 1) is 0 and (8, 2)
    // is 3.
    grid.set(8, 0, 4);
    grid.set(8, 1, 4);
    grid.set(7, 0, 4);
    StarMatrixTime* board = makeBoard(grid);
    // Two of the popped cells lie below this piece in column 0, so it must end in (8, 0) as the
    // same object, not as a new piece of the same colour.
    Star* above = board->getStarAt(6, 0);
    // The gaps fill exactly as the shared refill rule fills them from the same draws.
    board::Grid expected = grid;
    for (const board::Cell c : {board::Cell{8, 0}, board::Cell{8, 1}, board::Cell{7, 0}}) {
        expected.set(c, board::kEmpty);
    }
    board::fall(expected);
    // The same seed is set before the reference refill and again before the tap, so both take the
    // same draws. An extra draw in the tap ahead of its refill would make the boards differ.
    sf::Random48::seed(11);
    board::refill(expected);
    sf::Random48::seed(11);
    tap(board, 8, 0);
    EXPECT_EQ(board->colourGrid(), expected);
    EXPECT_EQ(data()->m_timeScore, board::popGain(5, 0, 3));
    EXPECT_EQ(data()->getTimeHighest(), board::popGain(5, 0, 3));
    EXPECT_TRUE(layer.has("refreshCurScore"));
    EXPECT_EQ(board->getLeftStarNum(), 81);
    expectConsistent(board);
    // Pieces above the gap fall two rows, at 15 units a frame.
    EXPECT_EQ(board->getStarAt(8, 0), above);
    EXPECT_EQ(above->m_speed, 15);
    // The whole list is compared, so the score is refreshed before the meter moves. The meter
    // gains one point for each piece, here 0 + 3.
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"refreshCurScore", "setCurBombPer 3", "setTurn 3"}));
    EXPECT_EQ(layer.bombPercent, 3.0f);
}

TEST_F(TimeBoardTest, PkGamesScoreIntoThePkScore) {
    data()->m_gameMode = GameMode::Pk;
    board::Grid grid = noPairs();
    // Copying the colour of (8, 0) into (8, 1) makes the only pair on the board, so the pop takes
    // two pieces.
    grid.set(8, 1, grid.at(8, 0));
    StarMatrixTime* board = makeBoard(grid);
    tap(board, 8, 0);
    EXPECT_EQ(data()->m_pkScore, board::popGain(5, 0, 2));
    EXPECT_EQ(data()->m_timeScore, 0);
    EXPECT_EQ(data()->getPkHighest(), board::popGain(5, 0, 2));
}

TEST_F(TimeBoardTest, ALonePieceCostsTheMeterFivePoints) {
    StarMatrixTime* board = makeBoard(noPairs());
    // Starting at 2 shows that the cost is not stopped at zero: 2 - 5 = -3.
    layer.bombPercent = 2.0f;
    tap(board, 4, 4);
    EXPECT_EQ(layer.bombPercent, -3.0f);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"playNotCrush"}));
    EXPECT_EQ(toRows(board->colourGrid()), toRows(noPairs()));
    EXPECT_FALSE(board->getStarAt(4, 4)->isSelected());
}

TEST_F(TimeBoardTest, AFullMeterMakesASuperBombAndDropsTheExcess) {
    board::Grid grid = noPairs();
    for (int j = 0; j < 8; ++j) {
        grid.set(8, j, 2);
    }
    // The formula gives (7, 3) colour 2, which would join the row below and make the group nine.
    // With 4 there the pop takes exactly eight.
    grid.set(7, 3, 4);
    StarMatrixTime* board = makeBoard(grid);
    // 95 + 8 = 103 fills the meter. It goes back to 0 rather than 3, and one super bomb appears on
    // the board.
    layer.bombPercent = 95.0f;
    tap(board, 8, 0);
    EXPECT_EQ(layer.bombPercent, 0.0f);
    EXPECT_TRUE(layer.has("setCurBombPer 0"));
    EXPECT_TRUE(layer.has("setTurn 8"));
    int superBombs = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            superBombs += board->getStarAt(i, j)->getColor() == board::kSuperBomb ? 1 : 0;
        }
    }
    EXPECT_EQ(superBombs, 1);
    EXPECT_EQ(layer.count("setCurBombPer 0"), 1);
    // Only the start of the call is compared, since the text after it varies with where the super
    // bomb lands.
    EXPECT_EQ(std::count_if(layer.calls.begin(), layer.calls.end(),
                            [](const std::string& c) { return c.rfind("superBombToDes", 0) == 0; }),
              1);
}

TEST_F(TimeBoardTest, ASuperBombInACornerPopsItsRowAndColumn) {
    board::Grid grid = noPairs();
    grid.set(0, 0, board::kSuperBomb);
    grid.set(0, 4, board::kSuperBomb);
    StarMatrixTime* board = makeBoard(grid);
    Star* other = board->getStarAt(0, 4);
    tap(board, 0, 0);
    // Row and column hold 9 + 9 - 1 = 17 cells. The super bomb at (0, 4) is passed over, which
    // leaves 16, the tapped one included.
    EXPECT_EQ(effects.count("playPop"), 16);
    EXPECT_EQ(effects.count("playCombo 16"), 1);
    EXPECT_EQ(board->getStarAt(0, 4), other);
    EXPECT_EQ(board->getLeftStarNum(), 81 - 16);
    // The meter is left alone; the board refills 0.3 s later.
    EXPECT_FALSE(layer.has("setTurn 16"));
    seconds(0.2);
    EXPECT_EQ(board->getLeftStarNum(), 81 - 16);
    seconds(0.2);
    EXPECT_EQ(board->getLeftStarNum(), 81);
    expectConsistent(board);
}

// Inputs: player level. Expected: the bomb's reach: its 3 x 3 square, then the outer ring.
// A super bomb under a bomb lists the bomb first; a code without an upgrade level is priced at
// level 1 even when every colour is upgraded.
TEST_F(TimeBoardTest, APopLedByASpecialPieceIsPricedAtLevelOne) {
    board_fixture::TableValues values;
    values.starLevels = {{5, 0}, {9, 20}};
    useTables(values);
    data()->m_gameMode = GameMode::Time;
    data()->setStarLevel(5, 2);
    board::Grid grid = noPairs();
    // The tapped super bomb lists its column from the top before its row, so the bomb at (0, 0)
    // leads the pop. The pop takes all 17 cells of row 1 and column 0 and is priced with the first
    // table row, 5 and 0, not with 9 and 20.
    grid.set(0, 0, board::kBomb);
    grid.set(1, 0, board::kSuperBomb);
    StarMatrixTime* board = makeBoard(grid);
    tap(board, 1, 0);
    EXPECT_EQ(data()->m_timeScore, board::popGain(5, 0, 17));
}

TEST_F(TimeBoardTest, ABombTakesAsManyPiecesAsThePlayerLevelAllows) {
    // Level 9 is the last with a reach of 9, level 10 the first with 11, and level 20 lies past
    // the point where the reach stops growing at 15.
    const std::pair<int, int> cases[] = {{9, 9}, {10, 11}, {20, 15}};
    for (const auto& [level, taken] : cases) {
        data()->setPersonLv(level);
        board::Grid grid = noPairs();
        grid.set(4, 4, board::kBomb);
        StarMatrixTime* board = makeBoard(grid);
        // Starting the tally afresh for each level keeps the counts of earlier rounds out of the
        // piece total.
        tally::begin();
        tap(board, 4, 4);
        EXPECT_EQ(effects.count("playPop"), taken) << "level " << level;
        // The blast counts its pieces but is no group.
        EXPECT_EQ(tally::current().pieces, taken);
        EXPECT_EQ(tally::current().biggestGroup, 0);
        EXPECT_EQ(effects.count("animation bombEffect_"), 1);
        // The gaps are still open right after the blast; the board is full again only after the
        // wait below.
        EXPECT_EQ(board->getLeftStarNum(), 81 - taken);
        seconds(0.6);
        EXPECT_EQ(board->getLeftStarNum(), 81) << "level " << level;
        board->removeFromParent();
    }
}

TEST_F(TimeBoardTest, ABlackHoleSwallowsOneColourWhereverItLies) {
    data()->setPersonLv(1);
    board::Grid grid = noPairs();
    grid.set(5, 5, board::kBlackHole);
    StarMatrixTime* board = makeBoard(grid);
    sf::Random48::seed(11);
    // The hole picks its colour with the first draw after the tap. The test takes that draw itself
    // to learn the colour, then sets the seed again so that the board draws the same one.
    const int colour = static_cast<int>(sf::Random48::below(5));
    sf::Random48::seed(11);
    tap(board, 5, 5);
    const std::string rotate = "createBlackRotate " + std::to_string(39 + 250) + "," + std::to_string(590 - 250) + " 10";
    EXPECT_TRUE(layer.has(rotate)) << layer.calls.front();
    // Each swallowed piece is recorded as a call that ends in its colour digit. At player level 1
    // the reach is 9, so nine such calls are expected although the board holds more pieces of the
    // colour.
    const auto swallowed = std::count_if(layer.calls.begin(), layer.calls.end(), [&](const std::string& c) {
        return c.rfind("createBlackEffect", 0) == 0 && c.back() == static_cast<char>('0' + colour);
    });
    EXPECT_EQ(swallowed, 9);
    // No time has passed here: unlike a bomb's blast, the black hole refills the board within the
    // tap.
    EXPECT_EQ(board->getLeftStarNum(), 81);
    expectConsistent(board);
}

// A black hole that finds nothing to swallow is refused, and the next tap is an ordinary pop
// again: the special flags never outlive their tap.
TEST_F(TimeBoardTest, SpecialFlagsEndWithTheirTap) {
    board::Grid grid;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            grid.set(i, j, board::kSuperBomb);
        }
    }
    // Super bombs cannot be swallowed, so the two pieces of colour 3 are all this hole could take.
    grid.set(3, 3, board::kBlackHole);
    grid.set(8, 0, 3);
    grid.set(8, 1, 3);
    StarMatrixTime* board = makeBoard(grid);
    // Looks for a seed whose first draw is not 3, so the hole picks a colour that is not on the
    // board. The search uses up that draw, which is why the seed is set again before the tap.
    long seed = 1;
    for (;; ++seed) {
        sf::Random48::seed(seed);
        if (sf::Random48::below(5) != 3) break;
    }
    sf::Random48::seed(seed);
    tap(board, 3, 3);
    EXPECT_EQ(effects.count("playNotCrush"), 1);
    EXPECT_EQ(board->getStarAt(3, 3)->getColor(), board::kBlackHole);

    tap(board, 8, 0);
    // The refused hole cost five points like any lone piece, and the pop of two then adds one for
    // each piece.
    EXPECT_EQ(layer.bombPercent, -5.0f + 2.0f);  // an ordinary pop fills the meter
    EXPECT_EQ(board->getLeftStarNum(), 81);       // and refills at once
}

TEST_F(TimeBoardTest, BackTimeFiresOnceEvenWhenReachedTwice) {
    // The back-time piece at (7,1) touches both (7,0) and (8,1) of the tapped group.
    board::Grid grid = noPairs();
    for (const board::Cell c : {board::Cell{8, 0}, board::Cell{7, 0}, board::Cell{8, 1}, board::Cell{7, 1}}) {
        grid.set(c, 4);
    }
    StarMatrixTime* board = makeBoard(grid);
    // The marker is set on the piece itself and its colour stays 4, so it still belongs to the
    // group and is reached by the tap on (8, 0).
    board->getStarAt(7, 1)->setTimeProp(StarMatrixTime::kBackTimeMarker);
    data()->m_timePropCount = 0;
    tap(board, 8, 0);
    EXPECT_EQ(layer.count("backTimeAddTime"), 1);
    EXPECT_EQ(board->getLeftStarNum(), 81);
}

TEST_F(TimeBoardTest, ALoneMarkerPieceFiresOnlyOnItsFirstTap) {
    StarMatrixTime* board = makeBoard(noPairs());
    board->getStarAt(4, 4)->setTimeProp(StarMatrixTime::kBackTimeMarker);
    // The first tap fires the marker and takes it off the piece. The second finds an ordinary lone
    // piece, so the count stays at one.
    tap(board, 4, 4);
    tap(board, 4, 4);
    EXPECT_EQ(layer.count("backTimeAddTime"), 1);
    EXPECT_EQ(board->getStarAt(4, 4)->getTimeProp(), 0);
}

// A colour splash recolours pieces of the group being popped; the pop skips those and the
// board stays whole and consistent.
TEST_F(TimeBoardTest, AColourSplashInsideThePopLeavesNoStalePiece) {
    // Forty seeds vary where the splash lands. All 81 pieces form one group, so the splash always
    // recolours pieces that the same pop is about to take.
    for (long seed = 1; seed <= 40; ++seed) {
        board::Grid grid;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                grid.set(i, j, 1);
            }
        }
        StarMatrixTime* board = makeBoard(grid);
        board->getStarAt(4, 4)->setTimeProp(StarMatrixTime::kMagicMarker);
        sf::Random48::seed(seed);
        tap(board, 0, 0);
        // 39,590 is the screen point of the tapped cell (0, 0). The marked piece at (4, 4) would
        // be at 239,390, so the splash effect is sent from the tap and not from the marker.
        EXPECT_EQ(std::count_if(layer.calls.begin(), layer.calls.end(),
                                [](const std::string& c) { return c.rfind("createTimeMagic 39,590", 0) == 0; }),
                  1)
            << "seed " << seed;
        seconds(0.1);
        EXPECT_EQ(board->getLeftStarNum(), 81) << "seed " << seed;
        expectConsistent(board);
        EXPECT_TRUE(board->getSelectedList().empty());
        board->removeFromParent();
        layer.calls.clear();
    }
}

// Inputs: the bomb as the one prop chosen, pops of four. Expected: some draws create a bomb on
// an inner cell (its code 7 and its icon), never more than one at a time.
TEST_F(TimeBoardTest, BigPopsCreateTheChosenSpecial) {
    data()->m_timePropCount = 1;
    data()->m_timeProp1 = 1;
    board::Grid grid = noPairs();
    for (int j = 0; j < 4; ++j) {
        grid.set(8, j, 3);
    }
    grid.set(7, 2, 4);
    int made = 0;
    for (long seed = 1; seed <= 40; ++seed) {
        StarMatrixTime* board = makeBoard(grid);
        sf::Random48::seed(seed);
        tap(board, 8, 0);
        int bombs = 0;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                const Star* s = board->getStarAt(i, j);
                if (s->getColor() == board::kBomb) {
                    ++bombs;
                    EXPECT_NE(s->getChildByTag(StarMatrixTime::kBombIconTag), nullptr);
                    EXPECT_TRUE(i >= 1 && i <= 7 && j >= 1 && j <= 7) << i << "," << j;
                }
            }
        }
        // A seed may make no bomb at all, so zero is allowed here; the totals after the loop check
        // how often one appears.
        EXPECT_LE(bombs, 1);
        made += bombs;
        board->removeFromParent();
        // Without this the meter would carry over at four points a pop and be full by the 25th
        // board, adding a super bomb the test does not want.
        layer.bombPercent = 0.0f;
    }
    // The limits are wide on purpose: they show that creation is a matter of chance, neither
    // certain nor absent over 40 pops, without fixing the exact rate.
    EXPECT_GT(made, 5);
    EXPECT_LT(made, 30);
}

// A black hole made by a pop lands on a piece of that very pop: the pop skips the replaced
// piece, so the hole survives and the board stays whole.
TEST_F(TimeBoardTest, APopSkipsThePieceItsNewSpecialReplaced) {
    data()->m_timePropCount = 1;
    data()->m_timeProp4 = 1;
    // With one colour everywhere the pop takes the whole board, so wherever the new hole lands it
    // replaces a piece of that pop.
    board::Grid grid;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            grid.set(i, j, 2);
        }
    }
    int holesMade = 0;
    for (long seed = 1; seed <= 20; ++seed) {
        StarMatrixTime* board = makeBoard(grid);
        sf::Random48::seed(seed);
        tap(board, 0, 0);
        int holes = 0;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                holes += board->getStarAt(i, j) != nullptr && board->getStarAt(i, j)->getColor() == board::kBlackHole;
            }
        }
        EXPECT_LE(holes, 1);
        holesMade += holes;
        EXPECT_EQ(board->getLeftStarNum(), 81) << "seed " << seed;
        expectConsistent(board);
        board->removeFromParent();
        layer.bombPercent = 0.0f;
    }
    // At least one seed has to make a hole, or the checks in the loop would never have met the
    // case.
    EXPECT_GT(holesMade, 0);
}

TEST_F(TimeBoardTest, BombsAndBlackHolesNeverOverwriteASuperBomb) {
    board::Grid grid;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            grid.set(i, j, board::kSuperBomb);
        }
    }
    StarMatrixTime* board = makeBoard(grid);
    // The target cells are random, so each call is repeated. Whatever cell is drawn holds a super
    // bomb, and its code must stay.
    for (int k = 0; k < 20; ++k) {
        board->createBomb();
        board->createBlackHole();
        board->createMagic();
        board->createBackTime();
    }
    EXPECT_EQ(toRows(board->colourGrid()), toRows(grid));
}

// A marked piece keeps its colour's emblem in sight: the marker sits off the piece's middle,
// where the emblem is, for a player who tells colours apart by shape.
TEST_F(TimeBoardTest, MarkersLeaveTheEmblemInSight) {
    const struct {
        const char* name;
        void (StarMatrixTime::*make)();
        int tag;
    } kinds[] = {{"bomb", &StarMatrixTime::createBomb, StarMatrixTime::kBombIconTag},
                 {"colour splash", &StarMatrixTime::createMagic, StarMatrixTime::kMagicIconTag},
                 {"back-time", &StarMatrixTime::createBackTime, StarMatrixTime::kBackTimeIconTag}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        StarMatrixTime* board = makeBoard(noPairs());
        sf::Random48::seed(5);
        (board->*kind.make)();
        sf::Node* icon = nullptr;
        Star* piece = nullptr;
        // Both loops stop as soon as an icon is found, which leaves piece pointing at the piece
        // that wears it.
        for (int i = 0; i < 9 && icon == nullptr; ++i) {
            for (int j = 0; j < 9 && icon == nullptr; ++j) {
                piece = board->getStarAt(i, j);
                icon = piece != nullptr ? piece->getChildByTag(kind.tag) : nullptr;
            }
        }
        ASSERT_NE(icon, nullptr);
        const sf::Size size = piece->getContentSize();
        // The box is measured inside the piece, so it compares directly with the piece's size. On
        // a piece 48 wide it must start at 24 or further right and be no wider than 24.
        const sf::Rect box = icon->getBoundingBox();
        // The emblem fills the middle half of the piece; the marker covers at most its corner.
        EXPECT_GE(box.origin.x, size.width * 0.5f);
        EXPECT_GE(box.origin.y, size.height * 0.5f);
        EXPECT_LE(box.size.width, size.width * 0.5f);
    }
}

TEST_F(TimeBoardTest, OnlyOneSpecialAtATime) {
    StarMatrixTime* board = makeBoard(noPairs());
    sf::Random48::seed(3);
    // The later special replaces the earlier one: making the splash marker takes the black hole
    // off the board again.
    board->createBlackHole();
    board->createMagic();
    int holes = 0;
    int markers = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            holes += board->getStarAt(i, j)->getColor() == board::kBlackHole ? 1 : 0;
            markers += board->getStarAt(i, j)->getTimeProp() != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(markers, 1);
}

TEST_F(TimeBoardTest, WithNoPropChosenPopsNeverMakeSpecials) {
    data()->m_timePropCount = 0;
    board::Grid grid = noPairs();
    for (int j = 0; j < 6; ++j) {
        // These six cells also touch (7, 1), which is 15 % 5 = 0, so each pop takes seven pieces.
        grid.set(8, j, 0);
    }
    for (long seed = 1; seed <= 30; ++seed) {
        StarMatrixTime* board = makeBoard(grid);
        // Seven points a pop would fill the meter within 15 boards, and the super bomb it makes
        // would fail the colour check below.
        layer.bombPercent = 0.0f;
        sf::Random48::seed(seed);
        tap(board, 8, 0);
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                EXPECT_TRUE(board::isColour(board->getStarAt(i, j)->getColor()));
                EXPECT_EQ(board->getStarAt(i, j)->getTimeProp(), 0);
            }
        }
        board->removeFromParent();
    }
}

TEST_F(TimeBoardTest, AtTimeUpTheSuperBombsExplodeHalfASecondApart) {
    board::Grid grid = noPairs();
    // No two of these share a row or column, and a super bomb's cross passes over other super
    // bombs, so each one is left to explode in its own turn.
    grid.set(1, 1, board::kSuperBomb);
    grid.set(4, 6, board::kSuperBomb);
    grid.set(7, 3, board::kSuperBomb);
    StarMatrixTime* board = makeBoard(grid);
    board->checkSuperBomb();
    EXPECT_TRUE(layer.has("createColorLayer"));
    EXPECT_EQ(board->getLastSuperBombNum(), 3);
    const int before = data()->m_timeScore;
    tap(board, 8, 0);  // play is over: taps do nothing
    EXPECT_EQ(data()->m_timeScore, before);

    seconds(0.5);
    EXPECT_EQ(board->getLastSuperBombNum(), 2);
    EXPECT_GT(data()->m_timeScore, before);
    // One second covers the second and third explosions. The end of the game comes another half
    // second after the last one, and only once.
    seconds(1.0);
    EXPECT_EQ(board->getLastSuperBombNum(), 0);
    EXPECT_FALSE(layer.has("gotoGameOver"));
    seconds(0.5);
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    seconds(2.0);
    EXPECT_EQ(layer.count("gotoGameOver"), 1);
    // No super bomb pop filled the meter.
    EXPECT_FALSE(layer.has("setTurn 17"));
    // This also covers the tap made after time was up: had it counted, the lone piece at (8, 0)
    // would have left the meter at -5.
    EXPECT_EQ(layer.bombPercent, 0.0f);
}

TEST_F(TimeBoardTest, TheOfferOfFiveSuperBombsStartsTheEndSequence) {
    StarMatrixTime* board = makeBoard(noPairs());
    sf::Random48::seed(8);
    board->createLastSuperBomb(5);
    int superBombs = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            superBombs += board->getStarAt(i, j)->getColor() == board::kSuperBomb ? 1 : 0;
        }
    }
    EXPECT_EQ(superBombs, 5);
    // The super bombs are on the board at once, but the end sequence starts about half a second
    // later. At 0.55 s it has begun and none has exploded yet, so all five still count.
    EXPECT_FALSE(board->isLastSuperBomb());
    seconds(0.55);
    EXPECT_TRUE(board->isLastSuperBomb());
    EXPECT_EQ(board->getLastSuperBombNum(), 5);
}

TEST_F(TimeBoardTest, TheLuckyDrawStartsWithThreeSuperBombsToTap) {
    data()->m_luckySuperBomb = 1;
    // The forced seed overrides the one create() would set, which makes the deal repeatable; it is
    // lifted straight afterwards. makeBoard() is not used, because laying out a grid would replace
    // the super bombs dealt here.
    sf::Random48::forceSeed(5);
    StarMatrixTime* board = StarMatrixTime::create(&layer);
    sf::Random48::clearForcedSeed();
    scene->addChild(board);
    int superBombs = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            superBombs += board->getStarAt(i, j)->getColor() == board::kSuperBomb ? 1 : 0;
        }
    }
    EXPECT_EQ(superBombs, 3);
    // A full second is longer than the half second before an end sequence starts, so these super
    // bombs are left for the player to tap.
    seconds(1.0);
    EXPECT_FALSE(board->isLastSuperBomb());
    // GAMEDATA is one shared instance, so the draw is switched off again for whatever uses it
    // next.
    data()->m_luckySuperBomb = 0;
}

}  // namespace
