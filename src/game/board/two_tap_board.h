#pragma once
// The rules of the boards where a group is first highlighted and popped by a second tap: the
// level board and the classic board. The tap protocol, the pop, the end of play, the one-by-one
// clearing and the four tools (undo, re-roll, colour change, swap) live here once; each board
// adds where its points go, the sounds that differ, and what follows the clearing.
//
// From the end of play on, taps and tools do nothing: the board only clears itself.
// Main thread only.

#include <deque>

#include "engine/core/ref.h"
#include "game/board/board_layers.h"
#include "game/board/deal.h"
#include "game/board/star_board.h"

class TwoTapBoard : public StarBoard {
public:
    using StarList = std::deque<sf::RefPtr<Star>>;

    // Tags of the markers on pieces: the highlighted group, the first piece of a swap.
    static constexpr int kHighlightTag = 1568;
    static constexpr int kMoveTag = 1569;
    // Snapshot entry of an empty cell.
    static constexpr int kNoPiece = 100;

    // Deals a fresh board.
    void initMatrix();
    // Every frame: one movement step of every piece, and the clearing once it is on.
    void updateStar(float dt);
    void setNeedClear(bool needClear);

    // One tap at p, relative to the grid's lower-left corner.
    void onTouch(const sf::Vec2& p);
    void genSelectedList(Star* start);
    // True when the two lists share a cell (for groups: the same group).
    static bool listIsEqual(StarList a, StarList b);
    void deleteSelectedList();
    // Scores the selected group and returns its points.
    int refreshScore();
    void adjustMatrix();
    bool isEnded() const;
    void clearMatrixOneByOne();

    // Tools.
    void saveLastStars();
    void backLastStep();
    void restructureStars();
    void removeMoveSelect();
    void removeSelectMoveProp();
    bool getIsFirstCrush() const { return m_isFirstCrush; }

    // Adds "touchState", "selected", "highlighted", "playOver", "needClear", "cleared".
    void describe(nlohmann::json& out) const override;

    // No pair is left (or the board has been cleared): only the clearing runs now.
    bool isPlayOver() const { return m_playOver; }
    bool isCleared() const { return m_cleared; }
    // Pieces on the board when play ended (0 before).
    int getLeftAtEnd() const { return m_leftAtEnd; }
    const StarList& getSelectedList() const { return m_selectedList; }
    const StarList& getHighlightList() const { return m_highlightList; }
    int getLastColor(int i, int j) const { return m_lastColors[i][j]; }

protected:
    TwoTapBoard();
    bool initBoard();

    virtual TwoTapBoardLayer* twoTapLayer() const = 0;
    // Seeds the generator for the deal of a fresh board.
    virtual void seedDeal() { board::seedForNewBoard(); }
    // Where the points of a pop go, and how an undo takes them back.
    virtual void addToScore(int gain) = 0;
    virtual void takeBackScore(int gain) = 0;
    // A tap on a lone piece with nothing highlighted / with a group highlighted.
    virtual void onLonePick() {}
    virtual void onLoneWhileHighlighted() {}
    // A pop of fewer than two pieces is refused.
    virtual void onRefusedPop() {}
    // A pop has been scored, before its pieces go.
    virtual void afterPopScored(int count, int colour) { (void)count; (void)colour; }
    // The last piece has been cleared; runs once per board.
    virtual void onBoardCleared() = 0;

    static int touchState();
    static void setTouchState(int state);

    StarList m_selectedList;
    StarList m_highlightList;
    int m_lastColors[board::kSize][board::kSize] = {};
    bool m_needClear = false;
    float m_clearTime = 0.0f;
    int m_moveRow = 0;
    int m_moveCol = 0;
    bool m_isMoveFirst = true;
    bool m_isFirstCrush = true;
    int m_lastCount = 0;
    // What the last pop scored, so an undo takes back exactly that.
    int m_lastGain = 0;
    bool m_playOver = false;
    bool m_cleared = false;
    int m_leftAtEnd = 0;

private:
    void pick(const sf::Vec2& p);
    void confirm(const sf::Vec2& p);
    void changeColourAt(const sf::Vec2& p);
    void swapAt(const sf::Vec2& p);
    void highlightSelection();
    // Forgets the selected and highlighted group: flags, markers, lists and link box.
    void dropSelection();
    // Ends play when no pair is left; the leftover message goes out once per board.
    void checkEnd();
    void markSelection(bool selected);
    void attachMarker(Star* star, int tag);
    void playChangeEffect(Star* star);
};
