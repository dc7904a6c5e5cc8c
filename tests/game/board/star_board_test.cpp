// The board's geometry on the play screens: where each cell is drawn and which cell a tap at a
// screen point lands in.

#include "game/board/star_board.h"

#include <gtest/gtest.h>

namespace {

// Inputs: cell. Expected: its centre (the grid's lower-left corner is at (14, 165)).
TEST(StarBoardGeometry, CellCentres) {
    struct Case {
        int i, j;
        float x, y;
    };
    const Case cases[] = {{0, 0, 39.0f, 590.0f}, {8, 0, 39.0f, 190.0f}, {0, 8, 439.0f, 590.0f}, {4, 3, 189.0f, 390.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(StarBoard::getPositionByIndex(c.i, c.j), sf::Vec2(c.x, c.y)) << c.i << "," << c.j;
    }
}

// Inputs: screen point of a tap. Expected: the cell the play screens hand it to; the grid's
// far edges belong to the next cell off the board.
TEST(StarBoardGeometry, ScreenTapsLandInTheirCell) {
    struct Case {
        float x, y;
        int i, j;
    };
    const Case cases[] = {{39.0f, 590.0f, 0, 0},  {14.0f, 165.0f, 8, 0},   {463.9f, 614.9f, 0, 8},
                          {464.0f, 300.0f, 6, 9}, {200.0f, 615.0f, -1, 3}, {240.0f, 400.0f, 4, 4}};
    for (const Case& c : cases) {
        const sf::Vec2 p = StarBoard::toBoardPoint(sf::Vec2(c.x, c.y));
        EXPECT_EQ(StarBoard::getStar_i(p), c.i) << c.x << "," << c.y;
        EXPECT_EQ(StarBoard::getStar_j(p), c.j) << c.x << "," << c.y;
    }
}

}  // namespace
