#pragma once
// GameTimeLayer: the screen of a time game (mode 3) and of a PK game (mode 4). It owns the time
// board, runs the 50-second clock (100 ticks of 0.5 s), shows and drains the super-bomb meter,
// plays the effects the board's special pieces ask for, offers a last chance when the time is up
// (a full clock again, or five super bombs), and hands the finished game to the settlement, or in
// PK to the PK settlement. A PK game has the duel header and no pause button.
//
// The clock, the board and the offer are class-wide so the board and other screens reach them;
// the constructor resets them, and a layer clears a pointer when it goes only while the pointer
// still names its own. Game over, the hand-off and the grant of an offer each run once.
// Main thread only.

#include <functional>

#include "engine/core/types.h"
#include "game/board/board_layers.h"
#include "game/frontend/base_layer.h"

namespace sf {
class Event;
class LabelAtlas;
class LayerColor;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace sf
class StarMatrixTime;

class GameTimeLayer : public TBaseLayer, public TimeBoardLayer {
public:
    SF_CREATE_FUNC(GameTimeLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(sf::Touch* touch, sf::Event* event);

    // Clock.
    void creatProgressBar();
    void updateTime(float dt);
    void backTimeAddTime() override;

    // Meter.
    void updateBombPercent(float dt);
    float getBombPercent() const override { return m_bombPercent; }
    void setBombPercent(float percent) override { m_bombPercent = percent; }
    void setCurBombPer(float percent) override;
    void setTurn(float popped) override;

    // Score.
    void refreshCurScore() override;
    void runChangeScore(float dt);

    // Effects the board asks for.
    void createTimeMagic(const sf::Vec2& from, const sf::Vec2& to) override;
    void deleteTimeEffect();
    void createBlackEffect(const sf::Vec2& from, const sf::Vec2& to, int colour) override;
    void createBlackRotate(const sf::Vec2& at, int count) override;
    void superBombToDes(const sf::Vec2& dest) override;
    void deleteSuperBomb(sf::Sprite* candy);
    void createColorLayer() override;

    // The end: the time-up offer, its grants, no offer, game over and the hand-off.
    static constexpr int kOfferTime = 1;
    static constexpr int kOfferSuperBombs = 2;
    void getSuperBomb();
    void buyPackageSuccess(int offer);
    void checkHowSuperBomb();
    void gotoGameOver() override;
    void goToSettlement();

    void puaseCallBack();

    // Builds the PK settlement the hand-off puts on the new front-end scene (z 100, tag 8456).
    // Without one a PK game ends on the title menu.
    static void setPkSettlement(std::function<sf::Node*()> builder);
    static constexpr int kPkSettlementZ = 100;
    static constexpr int kPkSettlementTag = 8456;

    // Ticks of 0.5 s in a full clock.
    static constexpr float kFullClock = 100.0f;

    static StarMatrixTime* m_matrix;
    static sf::ProgressTimer* m_progressBar;
    static float m_gameTimes;
    static bool m_isYanShi;
    static sf::LayerColor* m_tipLayer;

    bool isPk() const { return m_isPk; }
    StarMatrixTime* getBoard() const { return m_ownMatrix; }
    int getShownScore() const;
    bool isOfferOpen() const { return m_offerOpen; }
    bool isGameOverSent() const { return m_gameOverSent; }
    bool isSettlementSent() const { return m_settlementSent; }
    sf::LayerColor* getColorLayer() const { return m_colorLayer; }

protected:
    GameTimeLayer();
    ~GameTimeLayer() override;
    // P or Space pause a time game like its pause button (a duel has none); the sound comes back
    // with the game's music.
    bool onPauseKey() override;
    void startScreenMusic() override;

private:
    void buildHeader();
    void buildPkHeader(sf::Sprite* background);
    void buildTimeHeader(sf::Sprite* background);
    void showAddedTime(int seconds, sf::Node* parent, const sf::Vec2& at);
    // Closes the offer once; false when it was not open (a second press, or the countdown and a
    // button in the same moment).
    bool closeOffer();
    int currentScore() const;

    sf::LabelAtlas* m_scoreLabel = nullptr;
    float m_bombPercent = 0.0f;
    sf::ProgressTimer* m_bombBar = nullptr;
    sf::ProgressTimer* m_offerBar = nullptr;
    sf::Sprite* m_candy = nullptr;
    sf::Node* m_magicIcon = nullptr;
    sf::Node* m_magicAni = nullptr;
    sf::LayerColor* m_colorLayer = nullptr;

    bool m_isPk = false;
    bool m_offerOpen = false;
    bool m_gameOverSent = false;
    bool m_settlementSent = false;
    bool m_pausing = false;
    // What this layer put into the class-wide pointers, so it clears only its own.
    StarMatrixTime* m_ownMatrix = nullptr;
    sf::ProgressTimer* m_ownProgressBar = nullptr;
    sf::LayerColor* m_ownTipLayer = nullptr;
};
