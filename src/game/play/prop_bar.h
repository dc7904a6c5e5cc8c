#pragma once
// The prop bar at the bottom of the level and classic screens: coins and diamonds, and four
// props with their prices: colour change, swap, re-roll and undo. Colour change and swap arm a
// tool the next taps apply (pressing the button again cancels it and refunds the price);
// re-roll and undo act at once through the play layer's effects. A shortage shows the missing
// resource and opens its store.
//
// The bar only sells while a live board is in play: from the end of play until the next board
// exists every button is off and an open tool is closed with a refund. While an undo or
// re-roll effect runs the buttons are off too, so a double press pays once.
// Main thread only.

#include "engine/core/node.h"

namespace sf {
class EventListenerTouchOneByOne;
class LabelAtlas;
class LayerColor;
class MenuItemImage;
class Sprite;
class Touch;
class Event;
}  // namespace sf

// What the bar asks of the play layer it serves.
class PropBarHost {
public:
    virtual ~PropBarHost() = default;
    virtual void setBackStep() = 0;
    virtual void restructureStars() = 0;
    // True while no pop since the board began or since the last undo.
    virtual bool getIsFirstCrush() const = 0;
    virtual void removeMoveSelect() = 0;
    virtual void removeSelectMoveProp() = 0;
    virtual void setChangeColor(int colour) = 0;
};

class PropBar : public sf::Node {
public:
    // Rows of the prop table.
    static constexpr int kChangeProp = 6;
    static constexpr int kMoveProp = 7;
    static constexpr int kFlashProp = 8;
    static constexpr int kStepProp = 9;
    // Daily-task counters of props paid with coins and with diamonds.
    static constexpr int kCoinPropTask = 33;
    static constexpr int kDiamondPropTask = 37;

    void showBotton();
    void refreshCoin();
    void setStepBtnEnable(bool enable);
    void removeChangeBar();
    void removeMoveBtn();
    void createChangeBar(sf::MenuItemImage* item);
    void createAperture(sf::MenuItemImage* item);
    void createColorLayer();

    // The board is in play (true) or play has ended until the next board (false).
    void setBoardLive(bool live);
    // An undo or re-roll effect has ended.
    void effectDone();

    bool isChangeOpen() const { return m_isChangeOpen; }
    bool isMoveOpen() const { return m_isMoveOpen; }
    bool isBoardLive() const { return m_boardLive; }

protected:
    friend struct PropBarMaker;
    PropBar() = default;
    ~PropBar() override;
    // Builds the bar; the buttons fade in after showDelay seconds.
    bool initBar(PropBarHost* host, float showDelay);
    void initButton();
    void initCoin();
    bool onSwatchBegan(sf::Touch* touch, sf::Event* event);
    void onSwatchEnded(sf::Touch* touch, sf::Event* event);

    // The class-wide coin and diamond labels of this bar's class (the stores rewrite them);
    // set before initBar, cleared when this bar goes if they still name its labels.
    sf::LabelAtlas** m_coinSlot = nullptr;
    sf::LabelAtlas** m_diamondSlot = nullptr;

    sf::MenuItemImage* m_changeItem = nullptr;
    sf::MenuItemImage* m_moveItem = nullptr;
    sf::MenuItemImage* m_flashItem = nullptr;
    sf::MenuItemImage* m_stepItem = nullptr;
    sf::Sprite* m_changeBar = nullptr;
    bool m_isChangeOpen = false;
    bool m_isMoveOpen = false;
    PropBarHost* m_gameLayer = nullptr;
    sf::Node* m_aperture = nullptr;
    sf::LayerColor* m_colorLayer = nullptr;
    sf::Node* m_topCoin = nullptr;

private:
    void onChange();
    void onMove();
    void onFlash();
    void onStep();
    // Takes the price of a prop; false (with the shortage message and its store) when short.
    bool pay(int prop);
    void refund(int prop);
    void removeAperture();
    // Sets every button's enabled state from the bar's state.
    void refreshButtons();

    bool m_boardLive = true;
    bool m_effectBusy = false;
    bool m_stepWanted = false;
    sf::EventListenerTouchOneByOne* m_swatchListeners[5] = {};
};

class GameLayer;
class GameClassicLayer;

// Takes the price of prop (a row of the prop table) with its count on the props-bought task, or
// shows the shortage over opener and opens its store (coinBar, a hidden currency bar, is
// refreshed by a purchase there) and returns false. A price of neither currency is free.
bool payForProp(sf::Node* opener, sf::Node* coinBar, int prop);
// Gives the price of prop back, with its task count.
void refundProp(int prop);

// The level screen's bar.
class PropLevelLayer : public PropBar {
public:
    static PropLevelLayer* create(GameLayer* layer);
    static sf::LabelAtlas* m_coin;
    static sf::LabelAtlas* m_diamond;
};

// The classic screen's bar: the same, fading in sooner since there is no level intro.
class PropLayer : public PropBar {
public:
    static PropLayer* create(GameClassicLayer* layer);
    static sf::LabelAtlas* m_coin;
    static sf::LabelAtlas* m_diamond;
};
