#pragma once
// The board of time mode and PK games: a tap pops at once, the board refills after every pop so
// it never runs empty, special pieces appear after big pops and act when popped, and a meter in
// the play layer turns every hundred popped pieces into a super bomb. When the clock has run out,
// the super bombs left on the board explode one every half second before the game ends.
//
// A pop keeps references to its pieces and skips any that were replaced while it was built or
// removed; each special flag lives only for the tap that set it; a marker piece fires once.
// Main thread only.

#include <deque>

#include "engine/core/ref.h"
#include "game/board/board_layers.h"
#include "game/board/star_board.h"

class StarMatrixTime : public StarBoard {
public:
    // Where a special's marker sits on its piece (fractions of the piece's size) and how large.
    static constexpr float kMarkerCorner = 0.76f;
    static constexpr float kMarkerScale = 0.68f;
    using StarList = std::deque<sf::RefPtr<Star>>;

    // Time markers on ordinary pieces and the children that show them.
    static constexpr int kMagicMarker = 100;
    static constexpr int kBackTimeMarker = 101;
    static constexpr int kMagicIconTag = 1010;
    static constexpr int kBackTimeIconTag = 1011;
    static constexpr int kBombIconTag = 1012;

    static StarMatrixTime* create(TimeBoardLayer* layer);
    virtual bool init(TimeBoardLayer* layer);

    void initMatrix();
    void updateStar(float dt);
    void onTouch(const sf::Vec2& p);

    void genSelectedList(Star* t);
    void genBombList(Star* b);
    void genBlackHoleList(Star* h);
    void genMagicList(Star* m);

    void deleteSelectedList();
    int refreshScore();
    void adjustMatrix();
    void fillVacancies();
    // A new random piece in row 8 − j of column col (the third argument is not used).
    void createAndDropStar(int j, int col, int unused = 0);
    Star* createNewStar(int row, int col);
    Star* createNewByMagic(int row, int col, int colour);
    void superBombAdjust();

    void propRandom(int propCount);
    void refreshPropType();
    // Refreshes the special choice, then draws a cell in rows and columns 1..span; the piece
    // there when it is an ordinary one, else null.
    Star* pickOrdinaryPiece(int span, int& row, int& col);
    void createBomb();
    void createMagic();
    void createBackTime();
    void createBlackHole();
    void createSuperBomb();
    static int getBombNumByLv(int level);

    void createLastSuperBomb(int n);
    void checkSuperBomb();
    void deleteSuperBomb(float dt);

    // Adds "lastSuperBomb" and "superBombsLeft" to the board's fields.
    void describe(nlohmann::json& out) const override;

    bool isLastSuperBomb() const { return m_isLastSuperBomb; }
    int getLastSuperBombNum() const { return m_lastSuperBombNum; }
    const StarList& getSelectedList() const { return m_selectedList; }

protected:
    StarMatrixTime() = default;
    int pieceSpeed() const override { return 15; }

private:
    void clearSpecialFlags();
    // Removes the piece if it still holds its cell; false when it was replaced meanwhile.
    bool takeOut(const sf::RefPtr<Star>& piece);
    // Replaces the piece in (row, col) by a new piece of colour that grows in and, for the
    // specials, turns forever.
    Star* replaceWith(int row, int col, int colour);
    Star* placeSuperBomb(int row, int col);
    void addIcon(Star* star, const char* file, int tag, bool turning);
    // Fires a colour-splash or back-time marker once; t is the tapped piece.
    void fireMarker(Star* marked, Star* t);
    // The pictures and sounds of each kind of pop (star_matrix_time_effects.cpp); each pop takes
    // its pieces out of the board.
    void showRefusal();
    void popSuperBomb();
    void popIntoBlackHole(int count);
    void popBomb();
    void popGroup();
    void showCombo(int count);
    void showStreak(const sf::Vec2& at, const sf::Vec2& by, const char* file);
    void afterDelay(float delay, void (StarMatrixTime::*step)());
    int superBombCount() const;

    TimeBoardLayer* m_layer = nullptr;
    StarList m_selectedList;
    bool m_isSuperBomb = false;
    bool m_isBomb = false;
    bool m_isBlackHole = false;
    bool m_isLastSuperBomb = false;
    sf::Vec2 m_blackHolePos;
    int m_lastSuperBombNum = 0;
    bool m_gameOverSent = false;
};
