#pragma once
// PkSelectLayer: the PK stake screen of the hub. It lists the five rows of the stake table, each
// with its price of entry, the winner's reward and, on some rows, a star multiplier. Choosing a
// row takes the stake at once, keeps the row's values for the game and its settlement, sets the
// game mode to PK and moves the hub on to the time-prop screen. A stake the player cannot pay
// shows the shortage tip and opens the store of that currency instead.
// Main thread only.

#include "engine/core/scene.h"

namespace sf {
class Event;
class Sprite;
class Touch;
}  // namespace sf
class TopCoin;

class PkSelectLayer : public sf::Layer {
public:
    static constexpr int kRows = 5;
    // The big-spender row, drawn differently.
    static constexpr int kRichRow = 5;

    SF_CREATE_FUNC(PkSelectLayer)
    bool init() override;
    void onEnter() override;

    void initBtn();
    void setEventListening(bool listening) { m_eventListening = listening; }
    // The select buttons' touch handling; the button is the event's target, its tag the row.
    bool onTouchBegan(sf::Touch* touch, sf::Event* event);
    void onTouchEnded(sf::Touch* touch, sf::Event* event);
    // Takes row r's stake and moves on (what a release on its button does).
    void chooseRow(int r);
    // The back button: the PK leaderboard again.
    void goBack();

    // The distance of row r's centre below the panel's top edge.
    static int rowDepth(int r);
    // The distance of the second caption ("pk2") below the panel's top edge.
    static constexpr int kSecondCaptionDepth = 283;

    sf::Sprite* getPanel() const { return m_panel; }
    TopCoin* getTopCoin() const { return m_topCoin; }
    bool isEventListening() const { return m_eventListening; }
    sf::Sprite* getRow(int r) const;
    sf::Sprite* getSelectButton(int r) const;
    // Whether a stake was taken on this screen; it takes no second one.
    bool isChosen() const { return m_chosen; }

protected:
    PkSelectLayer() = default;

private:
    void buildRow(int r);

    sf::Sprite* m_panel = nullptr;
    bool m_eventListening = true;
    bool m_listenerAdded = false;
    TopCoin* m_topCoin = nullptr;
    sf::Sprite* m_rows[kRows] = {};
    sf::Sprite* m_buttons[kRows] = {};
    bool m_chosen = false;
    bool m_leaving = false;
};
