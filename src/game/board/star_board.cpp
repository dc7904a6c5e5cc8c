/*
 * Keeps the grid of piece pointers in step with the sprites that are children of the board. Pieces
 * enter through putNewStar, change cells in replayMoves and leave through removeStarAt or
 * shrinkAwayStarAt. replayMoves only sets new cells and destinations; the gliding happens in later
 * moveStars calls, and isSettled tells when it is over.
 */
#include "game/board/star_board.h"

#include <cmath>

#include "engine/core/actions.h"

namespace {

constexpr float kCell = StarBoard::kCellSize;

// trunc(v / 50) for points near the board; far-off or broken values map outside 0..8 before
// any conversion to int can overflow.
int cellIndex(float v) {
    // Written as a negated range so that NaN also ends up here, since each comparison with it is
    // false.
    if (!(v > -1000.0f && v < 1000.0f)) {
        return -100;
    }
    return static_cast<int>(std::trunc(v / kCell));
}

}  // namespace

// Rows count from the top while y grows upwards: y = 120 gives index 2, so row 6.
int StarBoard::getStar_i(const sf::Vec2& p) { return 8 - cellIndex(p.y); }

int StarBoard::getStar_j(const sf::Vec2& p) { return cellIndex(p.x); }

// The result includes the grid's offset, whereas getStar_i and getStar_j expect points without it.
// Cell (8, 0) is centred at (39, 190), which toBoardPoint turns into (25, 25).
sf::Vec2 StarBoard::getPositionByIndex(int i, int j) {
    return sf::Vec2(StarBoard::kGridLeft + kCell / 2.0f + kCell * static_cast<float>(j),
                    StarBoard::kGridBottom + kCell / 2.0f + kCell * static_cast<float>(board::kSize - 1 - i));
}

Star* StarBoard::getStarByTouch(const sf::Vec2& p) const { return getStarAt(getStar_i(p), getStar_j(p)); }

Star* StarBoard::getStarAt(int i, int j) const { return board::isInside(i, j) ? m_stars[i][j] : nullptr; }

int StarBoard::getLeftStarNum() const {
    int left = 0;
    for (const auto& row : m_stars) {
        for (const Star* s : row) {
            left += s != nullptr ? 1 : 0;
        }
    }
    return left;
}

bool StarBoard::isSettled() const {
    for (const auto& row : m_stars) {
        for (const Star* s : row) {
            // Exact comparison works because updatePosition assigns the destination itself on
            // arrival.
            if (s != nullptr && (s->getPosition() != s->getDesPosition() || s->getNumberOfRunningActions() > 0)) {
                return false;
            }
        }
    }
    return true;
}

board::Grid StarBoard::colourGrid() const {
    board::Grid grid;
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            if (m_stars[i][j] != nullptr) {
                grid.set(i, j, m_stars[i][j]->getColor());
            }
        }
    }
    return grid;
}

void StarBoard::layOut(const board::Grid& grid) {
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            // The old piece must go first, because putNewStar overwrites the pointer without
            // removing the sprite.
            removeStarAt(i, j);
            if (grid.isEmpty(i, j)) {
                continue;
            }
            if (Star* star = putNewStar(i, j, grid.at(i, j), 1.0f, pieceSpeed())) {
                // Ends the growth action that putNewStar starts, which would otherwise keep
                // isSettled false for a while.
                star->stopAllActions();
                star->setScale(1.0f);
                star->setPosition(star->getDesPosition());
            }
        }
    }
}

// Leaves the sprite's position alone, so the caller must place it where its glide should begin.
Star* StarBoard::putNewStar(int i, int j, int colour, float startScale, int speed) {
    Star* star = Star::create(colour);
    if (star == nullptr) {
        return nullptr;
    }
    star->m_speed = speed;
    star->setScale(startScale);
    star->runAction(sf::ScaleTo::create(0.2f, 1.0f));
    star->setDesPosition(getPositionByIndex(i, j));
    star->m_index_i = i;
    star->m_index_j = j;
    addChild(star);
    m_stars[i][j] = star;
    return star;
}

void StarBoard::removeStarAt(int i, int j) {
    Star* star = m_stars[i][j];
    m_stars[i][j] = nullptr;
    if (star != nullptr) {
        star->m_isSelected = false;
        star->removeFromParentAndCleanup(true);
    }
}

// The cell is empty at once, so counts and isSettled ignore the piece while its sprite is still
// shrinking. Stopping earlier actions keeps a growth in progress from competing with the shrink.
void StarBoard::shrinkAwayStarAt(int i, int j, float duration) {
    Star* star = m_stars[i][j];
    m_stars[i][j] = nullptr;
    if (star != nullptr) {
        star->m_isSelected = false;
        star->stopAllActions();
        star->runAction(sf::Sequence::create(sf::ScaleTo::create(duration, 0.0f), sf::RemoveSelf::create(true)));
    }
}

// Moves apply in list order, and a target cell must already be vacant: a piece still there would
// lose its pointer but stay on the board as a sprite.
void StarBoard::replayMoves(const std::vector<board::Move>& moves, int speed) {
    for (const board::Move& m : moves) {
        Star* star = m_stars[m.from.row][m.from.col];
        m_stars[m.from.row][m.from.col] = nullptr;
        m_stars[m.to.row][m.to.col] = star;
        if (star != nullptr) {
            star->m_index_i = m.to.row;
            star->m_index_j = m.to.col;
            star->setDesPosition(getPositionByIndex(m.to.row, m.to.col));
            star->m_speed = speed;
        }
    }
}

void StarBoard::moveStars() {
    for (auto& row : m_stars) {
        for (Star* s : row) {
            if (s != nullptr) {
                s->updatePosition();
            }
        }
    }
}

// Writes row and col only when a piece is found, so check the result for null before using them.
Star* StarBoard::firstStar(int* row, int* col) const {
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            if (m_stars[i][j] != nullptr) {
                *row = i;
                *col = j;
                return m_stars[i][j];
            }
        }
    }
    return nullptr;
}
