#pragma once
// GameClassicLayer: the screen of a classic game, one board to its end. It shows the best
// classic score, the running score and the value of the highlighted group, pays the leftover
// bonus and hands the finished game to the settlement.
// Main thread only.

#include "game/play/hint_button.h"
#include "game/play/two_tap_play_layer.h"

class StarMatrixCalssic;

class GameClassicLayer : public TwoTapPlayLayer<ClassicBoardLayer>, public HintHost {
public:
    SF_CREATE_FUNC(GameClassicLayer)
    bool init() override;

    // The board's call after each change of the classic score.
    void refreshCurScore() override { startScoreCounter(); }

    StarMatrixCalssic* getStarMatrix() const { return m_starMatrix; }
    HintButton* getHintButton() const { return m_hint; }

    // The hint's calls.
    TwoTapBoard* hintBoard() const override;
    bool isToolEffectRunning() const override { return m_backStepAni != nullptr || m_restructureAni != nullptr; }
    void coinsChanged() override;

protected:
    GameClassicLayer() = default;
    int currentScore() const override;
    void addBonus(int bonus) override;
    void openSettlement() override;
    int saveLevelForPause() const override { return 0; }

private:
    StarMatrixCalssic* m_starMatrix = nullptr;
    PropLayer* m_propLayer = nullptr;
    HintButton* m_hint = nullptr;
};
