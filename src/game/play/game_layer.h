#pragma once
// GameLayer: the screen of a level game. Around the board of each level it draws the head-up
// display, plays the level intro (level number and target) before dealing the board, shows
// the badge when the target is reached, the leftover bonus at the end of play, and moves on to
// the next level or, after the failure dialog, to the settlement. The score carries over from
// level to level.
// Main thread only.

#include "game/play/two_tap_play_layer.h"

class StarMatrix;

class GameLayer : public TwoTapPlayLayer<LevelBoardLayer> {
public:
    SF_CREATE_FUNC(GameLayer)
    bool init() override;

    // The board's calls of level mode.
    void reachTargetScore() override;
    void refreshMenu() override;
    void gotoNextLevel() override;
    void refreshCurScore() { startScoreCounter(); }

    void floatLevelWord();
    void removeFloatWord();
    void showStarMatrix();

    StarMatrix* getStarMatrix() const { return m_starMatrix; }
    bool isIntroRunning() const { return m_introRunning; }

    ~GameLayer() override;

protected:
    GameLayer() = default;
    int currentScore() const override;
    void addBonus(int bonus) override;
    void openSettlement() override;
    int saveLevelForPause() const override;

private:
    StarMatrix* m_starMatrix = nullptr;
    PropLevelLayer* m_propLayer = nullptr;
    sf::Node* m_topMenu = nullptr;
    sf::Node* m_levelTip = nullptr;
    sf::Node* m_targetTip = nullptr;
    sf::Sprite* m_goalSprite = nullptr;
    bool m_introRunning = false;
};
