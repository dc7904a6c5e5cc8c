/*
 * Plays a board on which one tap selects, scores and removes pieces, and the gaps are refilled at
 * once or after a short delay. genSelectedList builds the list and sets the special flags, then
 * deleteSelectedList reads both and clears them, so the two must run as a pair in that order. The
 * rules work on grids of colours, and their results are carried back to the pieces. Bigger pops
 * can plant a special piece and the meter can bring a super bomb. The closing explosions run
 * through the same pair, driven by a timer instead of taps.
 */
#include "game/board/star_matrix_time.h"

#include <vector>

#include "engine/core/actions.h"
#include "engine/core/random48.h"
#include "engine/render/sprite.h"
#include "game/board/deal.h"
#include "game/board/flood_fill.h"
#include "game/board/pop_value.h"
#include "game/board/refill.h"
#include "game/board/settle.h"
#include "game/board/special_areas.h"
#include "game/board/time_specials.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"

namespace {

constexpr const char* kDeleteSuperBombKey = "deleteSuperBomb";

board::Cell cellOf(const Star* s) { return board::Cell{s->m_index_i, s->m_index_j}; }

}  // namespace

StarMatrixTime* StarMatrixTime::create(TimeBoardLayer* layer) {
    auto* board = new StarMatrixTime();
    if (!board->init(layer)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool StarMatrixTime::init(TimeBoardLayer* layer) {
    if (layer == nullptr || !sf::Node::init()) {
        return false;
    }
    m_layer = layer;
    clearSpecialFlags();
    m_isLastSuperBomb = false;
    m_lastSuperBombNum = 0;
    initMatrix();
    // Has to follow initMatrix, because the bombs replace pieces already dealt. Asking for 3
    // rather than 5 places them without starting the closing explosions.
    if (GAMEDATA::getInstance()->m_luckySuperBomb == 1) {
        createLastSuperBomb(3);
    }
    return true;
}

int StarMatrixTime::getBombNumByLv(int level) { return board::bombReach(level); }

void StarMatrixTime::initMatrix() {
    board::seedForNewBoard();
    board::Grid grid;
    board::dealColours(grid);
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            putNewStar(i, j, grid.at(i, j), 0.1f, pieceSpeed());
        }
    }
}

void StarMatrixTime::updateStar(float) { moveStars(); }

void StarMatrixTime::onTouch(const sf::Vec2& p) {
    // The closing explosions use the same list and flags, so taps are ignored once they have
    // begun.
    if (m_isLastSuperBomb) {
        return;
    }
    Star* star = getStarByTouch(p);
    if (star == nullptr) {
        return;
    }
    genSelectedList(star);
    deleteSelectedList();
}

void StarMatrixTime::clearSpecialFlags() {
    m_isSuperBomb = false;
    m_isBomb = false;
    m_isBlackHole = false;
}

// Sets at most one special flag. A null piece, or one that no longer holds its cell, leaves the
// list empty, which deleteSelectedList then treats as a refused tap.
void StarMatrixTime::genSelectedList(Star* t) {
    m_selectedList.clear();
    clearSpecialFlags();
    if (t == nullptr || getStarAt(t->m_index_i, t->m_index_j) != t) {
        return;
    }
    const int code = t->getColor();
    if (code == board::kSuperBomb) {
        m_isSuperBomb = true;
        for (const board::Cell c : board::superBombCross(colourGrid(), cellOf(t))) {
            m_selectedList.push_back(sf::RefPtr<Star>(m_stars[c.row][c.col]));
        }
        t->m_isSelected = true;
        return;
    }
    if (code == board::kBomb) {
        m_isBomb = true;
        genBombList(t);
        return;
    }
    if (code == board::kBlackHole) {
        m_isBlackHole = true;
        genBlackHoleList(t);
        return;
    }
    // The tapped piece's own marker fires before the fill, so a splash can grow the group.
    sf::RefPtr<Star> tapped(t);
    fireMarker(t, t);
    const board::Cell start = cellOf(t);
    const std::vector<board::Cell> group = board::floodFill(colourGrid(), start);
    for (const board::Cell c : group) {
        Star* s = m_stars[c.row][c.col];
        s->m_isSelected = true;
        m_selectedList.push_back(sf::RefPtr<Star>(s));
    }
    // Markers inside the group fire once each; pieces a splash replaces are skipped by the pop.
    const StarList members = m_selectedList;
    for (const sf::RefPtr<Star>& s : members) {
        // The tapped piece has already had its turn, and a member whose cell now holds another
        // piece was replaced by an earlier splash, so neither may fire here.
        if (s.get() != t && getStarAt(s->m_index_i, s->m_index_j) == s.get()) {
            fireMarker(s.get(), t);
        }
    }
}

// The marker is zeroed before its effect starts, so a piece cannot fire twice. A splash works from
// the tapped piece t, not from the marked one: t gives the starting point of the effect and the
// colour passed to splashArea.
void StarMatrixTime::fireMarker(Star* marked, Star* t) {
    const int marker = marked->getTimeProp();
    if (marker == kMagicMarker) {
        marked->setTimeProp(0);
        marked->removeChildByTag(kMagicIconTag, true);
        genMagicList(t);
    } else if (marker == kBackTimeMarker) {
        marked->setTimeProp(0);
        marked->removeChildByTag(kBackTimeIconTag, true);
        m_layer->backTimeAddTime();
    }
}

void StarMatrixTime::genBombList(Star* b) {
    const int reach = getBombNumByLv(GAMEDATA::getInstance()->getPersonLv());
    for (const board::Cell c : board::bombArea(colourGrid(), cellOf(b), reach)) {
        Star* s = m_stars[c.row][c.col];
        s->m_isSelected = true;
        m_selectedList.push_back(sf::RefPtr<Star>(s));
    }
}

// Draws the colour at random for each hole. The hole's position is kept in a member because
// popIntoBlackHole needs it later as the target for the pieces.
void StarMatrixTime::genBlackHoleList(Star* h) {
    m_blackHolePos = getPositionByIndex(h->m_index_i, h->m_index_j);
    const int colour = static_cast<int>(sf::Random48::below(board::kColourCount));
    const int reach = getBombNumByLv(GAMEDATA::getInstance()->getPersonLv());
    for (const board::Cell c : board::blackHoleArea(colourGrid(), cellOf(h), colour, reach)) {
        Star* s = m_stars[c.row][c.col];
        s->m_isSelected = true;
        m_selectedList.push_back(sf::RefPtr<Star>(s));
    }
}

void StarMatrixTime::genMagicList(Star* m) {
    m->removeChildByTag(kMagicIconTag, true);
    // Two draws from 0 to 5 go into splashArea, which returns the centre, the cells and the new
    // colour.
    const int a = static_cast<int>(sf::Random48::below(6));
    const int b = static_cast<int>(sf::Random48::below(6));
    const int reach = getBombNumByLv(GAMEDATA::getInstance()->getPersonLv());
    const board::Splash splash = board::splashArea(colourGrid(), a, b, m->getColor(), reach);
    m_layer->createTimeMagic(getPositionByIndex(m->m_index_i, m->m_index_j),
                             getPositionByIndex(splash.centre.row, splash.centre.col));
    // Replaced pieces may already be in m_selectedList. They stay alive there, but no longer match
    // their cells, so takeOut passes over them.
    for (const board::Cell c : splash.cells) {
        createNewByMagic(c.row, c.col, splash.colour);
    }
}

bool StarMatrixTime::takeOut(const sf::RefPtr<Star>& piece) {
    if (getStarAt(piece->m_index_i, piece->m_index_j) != piece.get()) {
        return false;
    }
    removeStarAt(piece->m_index_i, piece->m_index_j);
    return true;
}

// Scores first, then pops, closes the gaps and feeds the meter. The flags and the list are cleared
// last because the steps before depend on them.
void StarMatrixTime::deleteSelectedList() {
    // Counts the list as it was built: with 5 pieces of which a splash replaced 2, the score and
    // the meter use 5 although only 3 are taken out.
    const int count = static_cast<int>(m_selectedList.size());
    if (count < 2) {
        showRefusal();
        m_layer->setBombPercent(board::meterAfterRefusal(m_layer->getBombPercent()));
        // Refused pieces stay on the board, so their selection marks must be taken off again.
        for (const sf::RefPtr<Star>& s : m_selectedList) {
            s->m_isSelected = false;
        }
        m_selectedList.clear();
        clearSpecialFlags();
        return;
    }
    refreshScore();
    const bool special = m_isSuperBomb || m_isBomb || m_isBlackHole;
    tally::notePop(count, !special && !m_isLastSuperBomb);
    // Super bomb pops may plant a special too, bombs and black holes may not. The test also
    // protects the branches below, since planting goes through refreshPropType, which clears
    // m_isBomb and m_isBlackHole.
    if (count >= 4 && !m_isLastSuperBomb && !m_isBomb && !m_isBlackHole) {
        propRandom(GAMEDATA::getInstance()->m_timePropCount);
    }
    // The bombs' pictures play out before the board closes up; other pops close it at once.
    if (m_isSuperBomb) {
        popSuperBomb();
        // By the time this step runs, the flags and the list have been cleared, so superBombAdjust
        // works from the board alone.
        afterDelay(0.3f, &StarMatrixTime::superBombAdjust);
    } else if (m_isBlackHole) {
        popIntoBlackHole(count);
        adjustMatrix();
        fillVacancies();
    } else if (m_isBomb) {
        popBomb();
        afterDelay(0.5f, &StarMatrixTime::superBombAdjust);
    } else {
        popGroup();
        adjustMatrix();
        fillVacancies();
    }
    showCombo(count);
    // Only ordinary pops during play fill the meter.
    if (!special && !m_isLastSuperBomb) {
        const board::MeterAfterPop meter = board::meterAfterPop(m_layer->getBombPercent(), count);
        m_layer->setBombPercent(meter.percent);
        m_layer->setCurBombPer(meter.percent);
        m_layer->setTurn(static_cast<float>(count));
        // Comes after the refill, so the random cell should hold a piece; createSuperBomb gives up
        // on an empty one.
        if (meter.superBomb) {
            createSuperBomb();
        }
    }
    clearSpecialFlags();
    m_selectedList.clear();
}

// Prices the whole list by its first piece's colour and its size. The record follows at once: with
// a score of 880 and a record of 900, a gain of 50 makes both 930.
int StarMatrixTime::refreshScore() {
    if (m_selectedList.empty()) {
        return 0;
    }
    const int gain = popValue(m_selectedList.front()->getColor(), static_cast<int>(m_selectedList.size()));
    GAMEDATA* data = GAMEDATA::getInstance();
    if (data->m_gameMode == GameMode::Pk) {
        data->m_pkScore += gain;
        if (data->m_pkScore > data->getPkHighest()) {
            data->setPkHighest(data->m_pkScore);
        }
    } else {
        data->m_timeScore += gain;
        if (data->m_timeScore > data->getTimeHighest()) {
            data->setTimeHighest(data->m_timeScore);
        }
    }
    m_layer->refreshCurScore();
    return gain;
}

// The fall is worked out on a copy of the colours, which records the moves; replayMoves then
// applies them to the real pieces. It must run before fillVacancies, or new pieces would fill the
// gaps that older ones should drop into.
void StarMatrixTime::adjustMatrix() {
    board::Grid grid = colourGrid();
    std::vector<board::Move> moves;
    board::fall(grid, &moves);
    replayMoves(moves, pieceSpeed());
}

void StarMatrixTime::fillVacancies() {
    board::Grid grid = colourGrid();
    std::vector<board::Cell> created;
    board::refill(grid, &created);
    for (const board::Cell c : created) {
        putNewStar(c.row, c.col, grid.at(c), 0.1f, pieceSpeed());
    }
}

// j = 0 gives row 8 and j = 8 gives row 0. Unlike replaceWith, it removes nothing first, so the
// cell should be empty.
void StarMatrixTime::createAndDropStar(int j, int col, int) {
    putNewStar(8 - j, col, board::newPieceColour(), 0.1f, pieceSpeed());
}

void StarMatrixTime::superBombAdjust() {
    adjustMatrix();
    fillVacancies();
}

Star* StarMatrixTime::createNewStar(int row, int col) { return replaceWith(row, col, board::newPieceColour()); }

Star* StarMatrixTime::createNewByMagic(int row, int col, int colour) { return replaceWith(row, col, colour); }

// Creates a new object even when the colour stays the same, and that is how takeOut can tell a
// replaced piece from the one in the list. Both turning specials spin at 400 degrees a second: 200
// in 0.5 seconds, or 40 in 0.1.
Star* StarMatrixTime::replaceWith(int row, int col, int colour) {
    removeStarAt(row, col);
    Star* star = putNewStar(row, col, colour, 0.1f, pieceSpeed());
    if (star == nullptr) {
        return nullptr;
    }
    if (colour == board::kSuperBomb) {
        star->runAction(sf::RepeatForever::create(sf::RotateBy::create(0.5f, 200.0f)));
    } else if (colour == board::kBlackHole) {
        star->runAction(sf::RepeatForever::create(sf::RotateBy::create(0.1f, 40.0f)));
    }
    return star;
}

void StarMatrixTime::propRandom(int propCount) {
    // The draw runs from 0 to 100 inclusive, so there are 101 outcomes.
    const int r = static_cast<int>(sf::Random48::below(101));
    GAMEDATA* data = GAMEDATA::getInstance();
    const board::ChosenProps props{data->m_timeProp1 != 0, data->m_timeProp2 != 0, data->m_timeProp3 != 0,
                                   data->m_timeProp4 != 0};
    switch (board::chooseSpecial(propCount, r, props)) {
        case board::Special::BackTime: createBackTime(); break;
        case board::Special::Bomb: createBomb(); break;
        case board::Special::BlackHole: createBlackHole(); break;
        case board::Special::ColourSplash: createMagic(); break;
        case board::Special::None: break;
    }
}

// Clears earlier specials so that they do not pile up. Bombs and black holes become new pieces of
// a random colour, marked pieces lose only the marker and its icon, and super bombs are left
// alone.
void StarMatrixTime::refreshPropType() {
    m_isBomb = false;
    m_isBlackHole = false;
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            Star* s = m_stars[i][j];
            if (s == nullptr) {
                continue;
            }
            if (s->getColor() == board::kBomb || s->getColor() == board::kBlackHole) {
                createNewStar(i, j);
            } else if (s->getTimeProp() != 0) {
                s->removeChildByTag(kMagicIconTag, true);
                s->removeChildByTag(kBackTimeIconTag, true);
                s->setTimeProp(0);
            }
        }
    }
}

void StarMatrixTime::addIcon(Star* star, const char* file, int tag, bool turning) {
    sf::Sprite* icon = sf::Sprite::create(file);
    icon->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    const sf::Size size = star->getContentSize();
    // In the piece's upper-right corner, small: the emblem in the middle stays in sight, so the
    // piece's colour can still be told by its shape.
    icon->setPosition(size.width * kMarkerCorner, size.height * kMarkerCorner);
    icon->setScale(kMarkerScale);
    star->addChild(icon, 1, tag);
    if (turning) {
        icon->runAction(sf::RepeatForever::create(sf::RotateBy::create(0.1f, 40.0f)));
    } else {
        // Pulses between 0.68 and 0.748 of full size, 0.1 seconds each way.
        icon->runAction(sf::RepeatForever::create(sf::Sequence::create(sf::ScaleTo::create(0.1f, kMarkerScale * 1.1f),
                                                                       sf::ScaleTo::create(0.1f, kMarkerScale))));
    }
}

// Old specials are cleared even when the draw then fails. There is a single draw: hitting a super
// bomb or an empty cell returns null, and the callers place nothing. A span of 7 covers indices 1
// to 7, so row and column 0 are never chosen.
Star* StarMatrixTime::pickOrdinaryPiece(int span, int& row, int& col) {
    refreshPropType();
    row = 1 + static_cast<int>(sf::Random48::below(span));
    col = 1 + static_cast<int>(sf::Random48::below(span));
    Star* s = m_stars[row][col];
    // Specials only ever take an ordinary piece: a super bomb is never overwritten.
    return s != nullptr && board::isColour(s->getColor()) ? s : nullptr;
}

void StarMatrixTime::createBomb() {
    int row = 0;
    int col = 0;
    if (Star* s = pickOrdinaryPiece(7, row, col)) {
        // Changes the piece in place, so one that is already in the list being popped still leaves
        // with its group. createBlackHole puts in a new object instead, which takeOut does not
        // touch.
        s->setColor(board::kBomb);
        addIcon(s, "Game/timemode_item_bomb.png", kBombIconTag, false);
    }
}

void StarMatrixTime::createMagic() {
    int row = 0;
    int col = 0;
    if (Star* s = pickOrdinaryPiece(7, row, col)) {
        s->setTimeProp(kMagicMarker);
        addIcon(s, "Game/timemode_item_color.png", kMagicIconTag, true);
    }
}

void StarMatrixTime::createBackTime() {
    int row = 0;
    int col = 0;
    if (Star* s = pickOrdinaryPiece(8, row, col)) {
        s->setTimeProp(kBackTimeMarker);
        addIcon(s, "Game/timemode_item_time.png", kBackTimeIconTag, false);
    }
}

void StarMatrixTime::createBlackHole() {
    int row = 0;
    int col = 0;
    if (pickOrdinaryPiece(8, row, col) != nullptr) {
        replaceWith(row, col, board::kBlackHole);
    }
}

Star* StarMatrixTime::placeSuperBomb(int row, int col) {
    Star* bomb = replaceWith(row, col, board::kSuperBomb);
    m_layer->superBombToDes(getPositionByIndex(row, col));
    return bomb;
}

void StarMatrixTime::createSuperBomb() {
    const int row = static_cast<int>(sf::Random48::below(9));
    const int col = static_cast<int>(sf::Random48::below(9));
    if (m_stars[row][col] == nullptr) {
        return;
    }
    placeSuperBomb(row, col);
}

// Makes at most ten draws, and a hit on an empty cell or an existing super bomb uses one up, so
// fewer than n bombs may be placed.
void StarMatrixTime::createLastSuperBomb(int n) {
    int placed = 0;
    for (int attempt = 0; attempt < 10 && placed < n; ++attempt) {
        const int row = static_cast<int>(sf::Random48::below(9));
        const int col = static_cast<int>(sf::Random48::below(9));
        const Star* s = m_stars[row][col];
        if (s == nullptr || s->getColor() == board::kSuperBomb) {
            continue;
        }
        placeSuperBomb(row, col);
        ++placed;
    }
    // A request for 5 also starts the closing explosions. checkSuperBomb then counts every super
    // bomb on the board, including those that were there before.
    if (n == 5) {
        afterDelay(0.5f, &StarMatrixTime::checkSuperBomb);
    }
}

int StarMatrixTime::superBombCount() const {
    int count = 0;
    for (const auto& row : m_stars) {
        for (const Star* s : row) {
            count += s != nullptr && s->getColor() == board::kSuperBomb ? 1 : 0;
        }
    }
    return count;
}

void StarMatrixTime::checkSuperBomb() {
    // From here on taps are ignored, and pops neither plant specials nor fill the meter, so the
    // sequence can run down.
    m_isLastSuperBomb = true;
    m_layer->createColorLayer();
    m_lastSuperBombNum = superBombCount();
    schedule([this](float dt) { deleteSuperBomb(dt); }, 0.5f, kDeleteSuperBombKey);
}

// Explodes the first super bomb in row order on each tick and ends when the count is used up or
// none is found. With 3 counted, if the first cross takes a second bomb along, the second tick
// explodes the last one and the third ends the game.
void StarMatrixTime::deleteSuperBomb(float) {
    Star* next = nullptr;
    for (int i = 0; i < board::kSize && next == nullptr; ++i) {
        for (int j = 0; j < board::kSize && next == nullptr; ++j) {
            if (m_stars[i][j] != nullptr && m_stars[i][j]->getColor() == board::kSuperBomb) {
                next = m_stars[i][j];
            }
        }
    }
    if (m_lastSuperBombNum <= 0 || next == nullptr) {
        unschedule(kDeleteSuperBombKey);
        if (!m_gameOverSent) {
            m_gameOverSent = true;
            m_layer->gotoGameOver();
        }
        return;
    }
    --m_lastSuperBombNum;
    genSelectedList(next);
    deleteSelectedList();
}

// Taps are not blocked during the delay, so a step must cope with a board that has changed since
// it was requested.
void StarMatrixTime::afterDelay(float delay, void (StarMatrixTime::*step)()) {
    runAction(sf::Sequence::create(sf::DelayTime::create(delay), sf::CallFunc::create([this, step]() { (this->*step)(); })));
}
