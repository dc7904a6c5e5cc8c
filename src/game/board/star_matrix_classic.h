#pragma once
// The classic board: the shared two-tap rules on one endless board, the points going to the
// classic score and its high score; once the board has cleared itself the game is over.
// Main thread only.

#include "game/board/board_layers.h"
#include "game/board/two_tap_board.h"

class StarMatrixCalssic : public TwoTapBoard {
public:
    static StarMatrixCalssic* create(ClassicBoardLayer* layer);
    bool init(ClassicBoardLayer* layer);
    void describe(nlohmann::json& out) const override;

protected:
    TwoTapBoardLayer* twoTapLayer() const override { return m_layer; }
    void addToScore(int gain) override;
    void takeBackScore(int gain) override;
    void onLoneWhileHighlighted() override;
    void onRefusedPop() override;
    void onBoardCleared() override;
    // A requested board (a code, a retry, the daily board) or a fresh one; see board_in_play.h.
    void seedDeal() override;

private:
    StarMatrixCalssic() = default;

    ClassicBoardLayer* m_layer = nullptr;
};
