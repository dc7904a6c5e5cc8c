#pragma once
// The single-player mode select, opened over the hidden title menu: time mode (through the
// hub's prop screen), level mode (through a start pop-up: new game or the best level reached)
// and classic mode (at once). Level and classic games started here cost no stamina.
// Thread safety: main thread only.

#include "game/frontend/game_start.h"
#include "game/frontend/shell_bridge.h"

class SingleModelLayer : public TBaseLayer {
public:
    SF_CREATE_FUNC(SingleModelLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setEventListening(bool listening) { m_eventListening = listening; }
    void initButton();
    void timeCallBack();
    void levelCallBack();
    void classicCallBack();
    void backCallBack();
    void createWinLayer();
    void newLevelGame();
    // Restarts at the best level reached with the best level-mode score (the argument is unused).
    void buyPackageSuccess(int unused);
    void startGame(float dt);

    TopCoin* getTopCoin() const { return m_topCoin; }
    sf::Node* getWinLayer() const { return m_winLayer; }

protected:
    SingleModelLayer() = default;

private:
    bool m_eventListening = false;
    TopCoin* m_topCoin = nullptr;
    sf::Node* m_winLayer = nullptr;
    GameStartLatch m_start;
};
