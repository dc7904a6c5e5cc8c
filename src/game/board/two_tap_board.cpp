/*
 * Runs a board on which one tap highlights a group and a second tap on it pops it. A tap enters at
 * onTouch and goes to a tool, to pick or to confirm, depending on the touch state; a pop then
 * scores, removes, settles and tests for the end, in that order. m_selectedList holds the group
 * under the current tap and m_highlightList the one shown as marked, and comparing them tells a
 * confirming tap from a change of mind. Flood fill and settling work on a colour copy of the grid,
 * and their results are then applied to the pieces. Once setNeedClear switches clearing on,
 * updateStar empties the board piece by piece.
 */
#include "game/board/two_tap_board.h"

#include <vector>

#include "engine/core/actions.h"
#include "engine/core/random48.h"
#include "game/board/board_effects.h"
#include "game/board/deal.h"
#include "game/board/end_test.h"
#include "game/board/flood_fill.h"
#include "game/board/level_flow.h"
#include "game/board/pop_value.h"
#include "game/board/settle.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"

TwoTapBoard::TwoTapBoard() {
    // The first snapshot is an empty board: nothing to restore before the first pop.
    for (auto& row : m_lastColors) {
        for (int& c : row) {
            // The header's initialiser leaves zeros here, and 0 is a real colour, so empty cells
            // need their own value.
            c = kNoPiece;
        }
    }
}

bool TwoTapBoard::initBoard() {
    if (!sf::Node::init()) {
        return false;
    }
    m_needClear = false;
    m_clearTime = 0.0f;
    initMatrix();
    return true;
}

// The state lives in the GAMEDATA singleton, not in the board. This class sets only Pick and
// Confirm; ChangeColour and Swap have to be set from outside it.
TouchState TwoTapBoard::touchState() { return GAMEDATA::getInstance()->m_touchState; }

void TwoTapBoard::setTouchState(TouchState state) { GAMEDATA::getInstance()->m_touchState = state; }

void TwoTapBoard::initMatrix() {
    // Seeding must come before dealColours, because the seed determines the deal. A board that
    // needs a particular deal overrides seedDeal.
    seedDeal();
    board::Grid grid;
    board::dealColours(grid);
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            putNewStar(i, j, grid.at(i, j), 0.1f, pieceSpeed());
        }
    }
}

void TwoTapBoard::updateStar(float dt) {
    moveStars();
    // clearStepDue is not even called until clearing is on, and each due step removes at most one
    // piece.
    if (m_needClear && board::clearStepDue(m_clearTime, dt)) {
        clearMatrixOneByOne();
    }
}

void TwoTapBoard::setNeedClear(bool needClear) {
    // A board clears once; a second request after it is empty would decide the level again.
    if (needClear && m_cleared) {
        return;
    }
    m_needClear = needClear;
}

// With group A highlighted, a tap on A leaves the state at Confirm and pops it. A tap on another
// group B takes the markers off A, sets Pick and highlights B within the same tap. A tap on a lone
// piece keeps A highlighted, and a tap off the pieces pops A.
void TwoTapBoard::onTouch(const sf::Vec2& p) {
    if (m_playOver) {
        return;
    }
    const TouchState state = touchState();
    if (state == TouchState::ChangeColour || state == TouchState::Swap) {
        // The tools replace pieces, so the lists must let go of the old ones first.
        dropSelection();
        if (state == TouchState::ChangeColour) {
            changeColourAt(p);
        } else {
            swapAt(p);
        }
        return;
    }
    if (!m_highlightList.empty()) {
        // The flags have to be cleared before genSelectedList overwrites the list, or the old
        // group's pieces would stay marked as selected.
        markSelection(false);
        Star* star = getStarByTouch(p);
        if (star != nullptr) {
            genSelectedList(star);
            if (m_selectedList.size() < 2) {
                // The lone piece is not a group: the highlighted one stays the selection.
                onLoneWhileHighlighted();
                twoTapLayer()->hideLinkNum();
                star->m_isSelected = false;
                // genSelectedList has replaced the selection with the lone piece, so it is rebuilt
                // from the highlighted list, which still holds the group.
                m_selectedList = m_highlightList;
                markSelection(true);
                return;
            }
            if (!listIsEqual(m_selectedList, m_highlightList)) {
                for (const sf::RefPtr<Star>& s : m_highlightList) {
                    s->removeChildByTag(kHighlightTag, true);
                }
                setTouchState(TouchState::Pick);
            }
        } else {
            // A tap off the pieces confirms the highlighted group.
            markSelection(true);
        }
    }
    // The state is read again because the code above may have moved it from Confirm to Pick.
    switch (touchState()) {
        case TouchState::Pick: pick(p); break;
        case TouchState::Confirm: confirm(p); break;
        default: break;
    }
}

void TwoTapBoard::pick(const sf::Vec2& p) {
    // The selection is already filled when onTouch has just switched from one group to another; it
    // is then highlighted without a new search.
    if (m_selectedList.empty()) {
        Star* star = getStarByTouch(p);
        if (star == nullptr) {
            return;
        }
        genSelectedList(star);
        if (m_selectedList.size() < 2) {
            onLonePick();
            twoTapLayer()->hideLinkNum();
            star->m_isSelected = false;
            m_selectedList.clear();
            return;
        }
    }
    highlightSelection();
}

// Needs a non-empty selection, since it reads front(). The highlighted list becomes a second list
// of the same pieces, so the next tap can overwrite m_selectedList and still be compared with what
// is shown.
void TwoTapBoard::highlightSelection() {
    m_highlightList.clear();
    twoTapLayer()->showLinkNum(static_cast<int>(m_selectedList.size()), m_selectedList.front()->getColor());
    for (const sf::RefPtr<Star>& s : m_selectedList) {
        attachMarker(s.get(), kHighlightTag);
        s->runAction(sf::Sequence::create(sf::EaseBackIn::create(sf::ScaleTo::create(0.1f, 1.1f)),
                                          sf::EaseBackIn::create(sf::ScaleTo::create(0.1f, 1.0f))));
        setTouchState(TouchState::Confirm);
        m_highlightList.push_back(s);
    }
}

void TwoTapBoard::confirm(const sf::Vec2& p) {
    // Only a real group pops; a stale confirm state just returns to picking.
    if (m_selectedList.size() < 2) {
        markSelection(false);
        m_selectedList.clear();
        m_highlightList.clear();
        setTouchState(TouchState::Pick);
        return;
    }
    // Count and colour are read now because deleteSelectedList empties the list.
    const int count = static_cast<int>(m_selectedList.size());
    const int colour = m_selectedList.front()->getColor();
    // The snapshot must be taken before the pop, while the group is still on the board, or an undo
    // could not bring it back.
    saveLastStars();
    twoTapLayer()->hideLinkNum();
    twoTapLayer()->getScoreAni(count, colour, p);
    deleteSelectedList();
    setTouchState(TouchState::Pick);
    m_highlightList.clear();
    // deleteSelectedList may just have ended play through checkEnd. In that case undo stays off
    // and m_isFirstCrush stays true.
    if (m_isFirstCrush && !m_playOver) {
        m_isFirstCrush = false;
        twoTapLayer()->setStepBtnEnable(true);
    }
}

void TwoTapBoard::genSelectedList(Star* start) {
    m_selectedList.clear();
    // A piece that no longer occupies the cell it names is refused, and the selection is left
    // empty.
    if (start == nullptr || getStarAt(start->m_index_i, start->m_index_j) != start) {
        return;
    }
    for (const board::Cell c : board::floodFill(colourGrid(), board::Cell{start->m_index_i, start->m_index_j})) {
        Star* s = m_stars[c.row][c.col];
        s->m_isSelected = true;
        m_selectedList.push_back(sf::RefPtr<Star>(s));
    }
}

// One shared cell is enough because a flood fill from any cell of a group finds the whole group,
// so two groups on one board are either identical or disjoint. Cells are compared, not pointers,
// and an empty list equals nothing.
bool TwoTapBoard::listIsEqual(StarList a, StarList b) {
    for (const sf::RefPtr<Star>& x : a) {
        for (const sf::RefPtr<Star>& y : b) {
            if (x->m_index_i == y->m_index_i && x->m_index_j == y->m_index_j) {
                return true;
            }
        }
    }
    return false;
}

void TwoTapBoard::deleteSelectedList() {
    const int count = static_cast<int>(m_selectedList.size());
    if (count < 2) {
        onRefusedPop();
        twoTapLayer()->hideLinkNum();
        markSelection(false);
        m_selectedList.clear();
        return;
    }
    const int colour = m_selectedList.front()->getColor();
    // Scoring reads the selected list, so it has to run before the list is cleared. The gain is
    // kept for backLastStep.
    m_lastGain = refreshScore();
    tally::notePop(count, true);
    afterPopScored(count, colour);
    BoardEffects& fx = BoardEffects::get();
    for (const sf::RefPtr<Star>& s : m_selectedList) {
        fx.showStarParticleEffect(s->getColor(), s->getPosition(), this);
        removeStarAt(s->m_index_i, s->m_index_j);
        fx.playPop();
    }
    fx.showComboEffect(count, this);
    fx.playCombo(count);
    // Settling comes after all the removals and before checkEnd, which must judge the board as it
    // lies after the fall.
    adjustMatrix();
    m_selectedList.clear();
    checkEnd();
}

int TwoTapBoard::refreshScore() {
    if (m_selectedList.empty()) {
        return 0;
    }
    const int gain = popValue(m_selectedList.front()->getColor(), static_cast<int>(m_selectedList.size()));
    addToScore(gain);
    return gain;
}

// The settling is worked out on a copy of the colours, and the recorded moves are then replayed on
// the real pieces.
void TwoTapBoard::adjustMatrix() {
    board::Grid grid = colourGrid();
    std::vector<board::Move> moves;
    board::settle(grid, &moves);
    replayMoves(moves, pieceSpeed());
}

bool TwoTapBoard::isEnded() const { return board::isEnded(colourGrid()); }

// The m_playOver test makes this take effect once, however many pops or tools call it. It does not
// start the clearing, which waits for setNeedClear(true).
void TwoTapBoard::checkEnd() {
    if (m_playOver || !isEnded()) {
        return;
    }
    m_playOver = true;
    m_leftAtEnd = getLeftStarNum();
    if (m_leftAtEnd == 0) tally::noteBoardCleared();
    twoTapLayer()->floatLeftStarMsg(m_leftAtEnd);
}

// Removes one piece per call. The call that finds the board empty finishes the job, so three
// pieces take four calls.
void TwoTapBoard::clearMatrixOneByOne() {
    int row = 0;
    int col = 0;
    Star* star = firstStar(&row, &col);
    if (star != nullptr) {
        BoardEffects& fx = BoardEffects::get();
        fx.playPop();
        fx.showStarParticleEffect(star->getColor(), star->getPosition(), this);
        removeStarAt(row, col);
        return;
    }
    m_needClear = false;
    // m_cleared keeps onBoardCleared to a single run. m_playOver is set as well, because clearing
    // can be requested while pairs remain.
    if (!m_cleared) {
        m_cleared = true;
        m_playOver = true;
        onBoardCleared();
    }
}

// Each pop overwrites the snapshot, so there is just one step to go back to. Colours are enough,
// since an undo creates new pieces.
void TwoTapBoard::saveLastStars() {
    m_lastCount = static_cast<int>(m_selectedList.size());
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            m_lastColors[i][j] = m_stars[i][j] != nullptr ? m_stars[i][j]->getColor() : kNoPiece;
        }
    }
}

// Restores the whole board as it was before the last pop, so a re-roll, swap or colour change made
// since then is undone with it.
void TwoTapBoard::backLastStep() {
    // Only a pop since the board began (or since the last undo) can be taken back.
    if (m_playOver || m_isFirstCrush) {
        return;
    }
    dropSelection();
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            shrinkAwayStarAt(i, j, 0.2f);
        }
    }
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            if (m_lastColors[i][j] != kNoPiece) {
                putNewStar(i, j, m_lastColors[i][j], 0.0f, pieceSpeed());
            }
        }
    }
    twoTapLayer()->setStepBtnEnable(false);
    // Blocks a second undo until confirm has popped another group.
    m_isFirstCrush = true;
    takeBackScore(m_lastGain);
    tally::takeBackPop();
    m_lastGain = 0;
    checkEnd();
}

void TwoTapBoard::restructureStars() {
    if (m_playOver) {
        return;
    }
    dropSelection();
    for (int i = 0; i < board::kSize; ++i) {
        for (int j = 0; j < board::kSize; ++j) {
            // Empty cells stay empty: a re-roll changes colours, never the number of pieces.
            if (m_stars[i][j] == nullptr) {
                continue;
            }
            shrinkAwayStarAt(i, j, 0.1f);
            putNewStar(i, j, static_cast<int>(sf::Random48::below(board::kColourCount)), 0.1f, pieceSpeed());
        }
    }
    // The new colours may happen to leave no pair, which ends play.
    checkEnd();
}

void TwoTapBoard::changeColourAt(const sf::Vec2& p) {
    Star* star = getStarByTouch(p);
    // A tap that misses the pieces leaves the tool active for another try.
    if (star == nullptr) {
        return;
    }
    twoTapLayer()->removeChangeBtn();
    const int i = star->m_index_i;
    const int j = star->m_index_j;
    const int colour = twoTapLayer()->getChangeColor();
    if (star->getColor() == colour) {
        setTouchState(TouchState::Pick);
        return;
    }
    shrinkAwayStarAt(i, j, 0.1f);
    Star* fresh = putNewStar(i, j, colour, 0.1f, pieceSpeed());
    BoardEffects::get().playChangeColor();
    playChangeEffect(fresh);
    setTouchState(TouchState::Pick);
    checkEnd();
}

// The first tap stores a cell and marks its piece; the second swaps the two colours by replacing
// both pieces. Tapping the same piece twice cancels the choice but leaves the tool on.
void TwoTapBoard::swapAt(const sf::Vec2& p) {
    Star* star = getStarByTouch(p);
    if (star == nullptr) {
        return;
    }
    if (m_isMoveFirst) {
        m_moveRow = star->m_index_i;
        m_moveCol = star->m_index_j;
        attachMarker(star, kMoveTag);
        m_isMoveFirst = false;
        return;
    }
    // Reset before the outcomes are told apart, so the repeated call below takes the first-tap
    // branch and cannot recurse further.
    m_isMoveFirst = true;
    if (star->m_index_i == m_moveRow && star->m_index_j == m_moveCol) {
        star->removeChildByTag(kMoveTag, true);
        return;
    }
    Star* first = getStarAt(m_moveRow, m_moveCol);
    if (first == nullptr) {
        // The first piece is gone: this tap picks a new first piece.
        swapAt(p);
        return;
    }
    if (first->getColor() == star->getColor()) {
        setTouchState(TouchState::Pick);
        twoTapLayer()->removeMoveBtn();
        return;
    }
    BoardEffects::get().playChange();
    // Both colours are read before either piece is taken away.
    const int firstColour = first->getColor();
    const int secondColour = star->getColor();
    const int i = star->m_index_i;
    const int j = star->m_index_j;
    shrinkAwayStarAt(m_moveRow, m_moveCol, 0.1f);
    shrinkAwayStarAt(i, j, 0.1f);
    playChangeEffect(putNewStar(m_moveRow, m_moveCol, secondColour, 0.1f, pieceSpeed()));
    playChangeEffect(putNewStar(i, j, firstColour, 0.1f, pieceSpeed()));
    setTouchState(TouchState::Pick);
    twoTapLayer()->removeMoveBtn();
    checkEnd();
}

void TwoTapBoard::removeMoveSelect() {
    for (auto& row : m_stars) {
        for (Star* s : row) {
            if (s != nullptr) {
                s->removeChildByTag(kMoveTag, true);
            }
        }
    }
}

// Makes the next swap tap count as the first. The marker on the piece is taken off separately, by
// removeMoveSelect.
void TwoTapBoard::removeSelectMoveProp() { m_isMoveFirst = true; }

void TwoTapBoard::dropSelection() {
    // Noted before the lists are emptied, so the link box is hidden only if there was a selection.
    const bool shown = !m_selectedList.empty() || !m_highlightList.empty();
    markSelection(false);
    for (const sf::RefPtr<Star>& s : m_highlightList) {
        s->m_isSelected = false;
        s->removeChildByTag(kHighlightTag, true);
    }
    m_selectedList.clear();
    m_highlightList.clear();
    if (shown) {
        twoTapLayer()->hideLinkNum();
    }
    // Only Confirm falls back to Pick. The tool states are left alone, so a swap survives from its
    // first tap to its second.
    if (touchState() == TouchState::Confirm) {
        setTouchState(TouchState::Pick);
    }
}

void TwoTapBoard::markSelection(bool selected) {
    for (const sf::RefPtr<Star>& s : m_selectedList) {
        s->m_isSelected = selected;
    }
}

void TwoTapBoard::attachMarker(Star* star, int tag) {
    if (star == nullptr) {
        return;
    }
    // A piece wears one marker of a kind, however often its group is highlighted.
    star->removeChildByTag(tag, true);
    sf::Node* marker = BoardEffects::get().createFrameAnimation("normalEffect_", 3, 0.125f, true);
    if (marker == nullptr) {
        return;
    }
    marker->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    const sf::Size size = star->getContentSize();
    marker->setPosition(size.width / 2.0f, size.height / 2.0f);
    // In front of the piece: its ring lies on the piece's own rim, where no neighbour hides it.
    star->addChild(marker, 1, tag);
}

void TwoTapBoard::playChangeEffect(Star* star) {
    if (star == nullptr) {
        return;
    }
    sf::Node* effect = BoardEffects::get().createFrameAnimation("changeColor_", 5, 1.0f / 12.0f, false);
    if (effect == nullptr) {
        return;
    }
    effect->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    const sf::Size size = star->getContentSize();
    effect->setPosition(size.width / 2.0f, size.height / 2.0f);
    star->addChild(effect);
    // The effect removes itself, so repeated changes do not pile up nodes on a piece.
    effect->runAction(sf::Sequence::create(sf::DelayTime::create(0.4f), sf::RemoveSelf::create(true)));
}
