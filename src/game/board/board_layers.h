#pragma once
// What each board asks of the play layer that owns it. The play layers implement these, and
// tests implement them with a recorder, so a board runs before any play screen exists.
// Main thread only; a board never owns its layer.

#include "engine/core/types.h"

// Calls shared by the level and the classic board (the boards with a highlight and tools).
class TwoTapBoardLayer {
public:
    virtual ~TwoTapBoardLayer() = default;

    // The value of a group of count pieces of colour, shown in the link box.
    virtual void showLinkNum(int count, int colour) = 0;
    virtual void hideLinkNum() = 0;
    // The floating points of a pop at p, the board-relative tap point.
    virtual void getScoreAni(int count, int colour, const sf::Vec2& p) = 0;
    virtual void setStepBtnEnable(bool enable) = 0;
    // The colour and swap tools are used up: the prop bar leaves its tool mode.
    virtual void removeChangeBtn() = 0;
    virtual void removeMoveBtn() = 0;
    // Play has ended with left pieces; the layer shows the bonus, pays it and then calls
    // setNeedClear(true) on the board.
    virtual void floatLeftStarMsg(int left) = 0;
    virtual void gotoGameOver() = 0;
    // The colour chosen in the prop bar for the colour tool.
    virtual int getChangeColor() const = 0;
};

class LevelBoardLayer : public TwoTapBoardLayer {
public:
    virtual void reachTargetScore() = 0;
    virtual void refreshMenu() = 0;
    virtual void gotoNextLevel() = 0;
};

class ClassicBoardLayer : public TwoTapBoardLayer {
public:
    virtual void refreshCurScore() = 0;
};

class TimeBoardLayer {
public:
    virtual ~TimeBoardLayer() = default;

    virtual void refreshCurScore() = 0;
    // The super-bomb meter, owned by the layer; the board adds to it and takes from it.
    virtual float getBombPercent() const = 0;
    virtual void setBombPercent(float percent) = 0;
    virtual void setCurBombPer(float percent) = 0;
    virtual void setTurn(float popped) = 0;
    virtual void superBombToDes(const sf::Vec2& dest) = 0;
    virtual void createTimeMagic(const sf::Vec2& from, const sf::Vec2& to) = 0;
    virtual void backTimeAddTime() = 0;
    virtual void createBlackEffect(const sf::Vec2& from, const sf::Vec2& to, int colour) = 0;
    virtual void createBlackRotate(const sf::Vec2& at, int count) = 0;
    virtual void createColorLayer() = 0;
    virtual void gotoGameOver() = 0;
};
