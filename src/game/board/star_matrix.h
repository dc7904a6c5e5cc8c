#pragma once
// The level-mode board: the shared two-tap rules, with the points going to the level score,
// the target badge, and after the clearing either the next level or the failure dialog with its
// three-second countdown (star_matrix_fail_tip.cpp). The level play layer creates one board per level.
// Main thread only.

#include "game/board/board_layers.h"
#include "game/board/two_tap_board.h"

namespace sf {
class Sprite;
class Node;
}  // namespace sf

class StarMatrix : public TwoTapBoard {
public:
    // An autoreleased, freshly dealt board that reports to layer; null on failure.
    static StarMatrix* create(LevelBoardLayer* layer);
    bool init(LevelBoardLayer* layer);

    // One tick of the failure dialog's countdown (every second while it is shown).
    void updateTime(float dt);
    // The failure dialog's buttons.
    void onPassButton();
    void onCloseButton();
    bool isTipShown() const { return m_tipLayer != nullptr && m_tipLayer->getParent() == this; }
    int getCountDown() const { return m_countDown; }
    // Adds "tip" (the failure dialog is shown) and "countDown".
    void describe(nlohmann::json& out) const override;

    // The layer of the newest board.
    static LevelBoardLayer* m_layer;
    // The failure dialog's dimming layer while it is shown, else null.
    static sf::Node* m_tipLayer;
    static bool m_isStopUptime;

    ~StarMatrix() override;

protected:
    TwoTapBoardLayer* twoTapLayer() const override { return m_layer; }
    void addToScore(int gain) override;
    void takeBackScore(int gain) override;
    void onLonePick() override;
    void afterPopScored(int count, int colour) override;
    void onBoardCleared() override;

private:
    StarMatrix() = default;
    void showFailTip();
    void showDigit(const char* file);
    void closeTip();
    // Game over goes out once, whichever way the dialog ends.
    void finishGame();

    sf::Sprite* m_tipBg = nullptr;
    sf::Sprite* m_tipClock = nullptr;
    sf::Sprite* m_tipNum = nullptr;
    int m_countDown = 3;
    bool m_gameOverSent = false;
};
