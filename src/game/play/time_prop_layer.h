#pragma once
// TimePropLayer: the panel on which the player prepares a time or PK game. Up to three of five
// props (bomb, colour splash, back-time, black hole, score bonus) are chosen for the next game,
// each taken from the player's stock or paid for at its table price, and a lucky box can be
// opened once for 5 diamonds. The panel only writes the choices into the player record; the hub
// starts the game, and the time board and the settlements read them from there.
//
// Every choice remembers how it was paid, so taking it back returns exactly that: the stock
// piece, or the coins or diamonds with the task counter they advanced. Leaving through the back
// button gives back every choice still made, since the next opening starts afresh.
// Main thread only.

#include "engine/core/scene.h"

namespace sf {
class Event;
class Label;
class LabelAtlas;
class Sprite;
class Touch;
}  // namespace sf
class TopCoin;

class TimePropLayer : public sf::Layer {
public:
    static constexpr int kPropCount = 5;
    static constexpr int kMaxChosen = 3;
    static constexpr int kLuckyPrice = 5;

    SF_CREATE_FUNC(TimePropLayer)
    bool init() override;
    void initButton();

    // Touch handling of prop button n (1..5).
    bool onPropTouchBegan(sf::Touch* touch, sf::Event* event, int n);
    void onPropTouchEnded(sf::Touch* touch, sf::Event* event, int n);
    // Chooses prop n, or takes the choice back when it is chosen.
    void createLight(sf::Sprite* button, int n);
    void createBattle(int n);
    void clearPropLock();

    // The lucky box.
    void createRandProp();
    bool onRandTouchBegan(sf::Touch* touch, sf::Event* event);
    void onRandTouchEnded(sf::Touch* touch, sf::Event* event);
    void randPropEffect();

    void backMainMenu();

    // Shows a coin total on the panel's coin label (at most 999999).
    void showCoins(int coins);

    // Props chosen, kept in step with GAMEDATA::m_timePropCount; the hub reads and resets it.
    static int selectedPropCount;
    // Whether the gift package may still be offered before the next time game.
    static bool isShowPackage;
    static sf::Label* m_timePropCoin;
    static sf::Sprite* m_btnBg;
    static sf::Label* bombLbl;
    static sf::Label* magicLbl;
    static sf::Label* backTimeLbl;
    static sf::Label* blackHoleLbl;
    static sf::Label* scoreAddLbl;

    int getChosenCount() const { return m_chosen; }
    bool isChosen(int n) const;
    bool isBoxOpened() const { return m_boxOpened; }
    TopCoin* getTopCoin() const { return m_topCoin; }
    sf::Sprite* getPropButton(int n) const;

protected:
    TimePropLayer() = default;
    ~TimePropLayer() override;

private:
    enum class Paid { None, Stock, Coins, Diamonds };
    struct Choice {
        Paid paid = Paid::None;
        int amount = 0;
        int slot = -1;
    };

    void buildPopup();
    void refreshCount(int n);
    void showInfo(int n);
    // Takes prop n for the next game; false (with the tip and the store on a shortage) when it
    // cannot be had.
    bool pay(int n, Choice& choice);
    void refund(int n, const Choice& choice);
    void setField(int n, bool chosen);
    void refreshCurrency();
    static sf::Label*& countLabel(int n);
    void forgetStatics();

    TopCoin* m_topCoin = nullptr;
    sf::Sprite* m_popup = nullptr;
    sf::Sprite* m_info = nullptr;
    sf::Sprite* m_buttons[kPropCount + 1] = {};
    sf::Sprite* m_slots[kMaxChosen] = {};
    bool m_slotUsed[kMaxChosen] = {};
    Choice m_choices[kPropCount + 1];
    int m_chosen = 0;

    sf::Sprite* m_randBox = nullptr;
    sf::Sprite* m_randButton = nullptr;
    sf::Node* m_randResult = nullptr;
    // The box is paid for once; later taps while it shakes or after do nothing.
    bool m_boxOpened = false;
    bool m_leaving = false;
    // The nodes this panel put into the class-wide pointers.
    sf::Sprite* m_ownBtnBg = nullptr;
    sf::Label* m_ownCoin = nullptr;
    sf::Label* m_ownCounts[kPropCount + 1] = {};
};
