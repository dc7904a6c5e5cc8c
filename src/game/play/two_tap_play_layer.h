#pragma once
// What the level and classic screens share: the strip behind the prop bar that keeps taps off
// the board, the tap hand-over to the board, the link box with the value of a group, the
// floating points of a pop, the score display counting towards the score, the undo and
// re-roll effects, the leftover bonus, the pause button and the one-time game over.
// Main thread only.

#include "engine/core/ref.h"
#include "game/board/board_layers.h"
#include "game/play/play_shell.h"
#include "game/play/prop_bar.h"

namespace sf {
class LabelAtlas;
class Sprite;
class Touch;
class Event;
}  // namespace sf

class TwoTapBoard;

// BoardLayer is the board's interface of the screen's mode (level or classic).
template <class BoardLayer>
class TwoTapPlayLayer : public playshell::BaseLayer, public BoardLayer, public PropBarHost {
public:
    void update(float dt) override;
    bool onTouchBegan(sf::Touch* touch, sf::Event* event);

    // The board's calls.
    void showLinkNum(int count, int colour) override;
    void hideLinkNum() override;
    void getScoreAni(int count, int colour, const sf::Vec2& p) override;
    void setStepBtnEnable(bool enable) override;
    void removeChangeBtn() override;
    void removeMoveBtn() override;
    void floatLeftStarMsg(int left) override;
    void gotoGameOver() override;
    int getChangeColor() const override { return m_changeColor; }

    // The prop bar's calls.
    void setBackStep() override;
    void restructureStars() override;
    bool getIsFirstCrush() const override;
    void removeMoveSelect() override;
    void removeSelectMoveProp() override;
    void setChangeColor(int colour) override { m_changeColor = colour; }

    // Starts (or keeps) the display counting towards the score.
    void startScoreCounter();
    void runChangeScore(float dt);
    void puaseCallBack();

    PropBar* getPropBar() const { return m_propBar; }
    // The score the display shows at this moment.
    int getShownScore() const;
    TwoTapBoard* getBoard() const { return m_board; }
    bool isGameOverSent() const { return m_gameOverSent; }

protected:
    TwoTapPlayLayer() = default;
    // P or Space pause the game like its pause button; the sound comes back with the game music.
    bool onPauseKey() override;
    void startScreenMusic() override;
    // Steps shared by both screens' construction: the update, the tap listener and the strip.
    bool initPlayLayer();
    // The link box at its place on the screen.
    void createLinkNode();
    void createPauseButton();
    void setBoard(TwoTapBoard* board) { m_board = board; }
    void setPropBar(PropBar* bar) { m_propBar = bar; }

    // The score the display counts towards.
    virtual int currentScore() const = 0;
    // The leftover bonus is added; the mode keeps its best score.
    virtual void addBonus(int bonus) = 0;
    // The settlement follows this game.
    virtual void openSettlement() = 0;
    // What the pause screen stores as the saved level when the player leaves.
    virtual int saveLevelForPause() const = 0;

    sf::Sprite* m_linkNode = nullptr;
    sf::LabelAtlas* m_linkLabel = nullptr;
    sf::LabelAtlas* m_scoreLabel = nullptr;
    int m_changeColor = 0;
    sf::Node* m_backStepAni = nullptr;
    sf::Node* m_restructureAni = nullptr;

private:
    // Plays an effect animation and, 0.5 s later, runs the tool on the board current now.
    sf::Node* playToolEffect(const char* frames, bool undo);

    TwoTapBoard* m_board = nullptr;
    PropBar* m_propBar = nullptr;
    bool m_gameOverSent = false;
    bool m_pausing = false;
};
