#pragma once
// The shape the three store popups share: a dimmed screen, a panel sliding in from the left with
// the store's title, three offers from the store table with a buy button each, and a back
// button. Confirming an offer (touch down and up on its button) grants it and refreshes what
// shows the resource; the popup stays open for more. The popup swallows every touch while open.
// Each store keeps the currency bar it refreshes in its own class-wide pointer; a bar that goes
// away clears the pointers naming it, and with no bar only the record changes.
// Main thread only.

#include "engine/core/scene.h"

namespace sf {
class Event;
class Sprite;
class Touch;
}  // namespace sf
class TopCoin;

class StoreLayer : public sf::Layer {
public:
    // Builds the popup for bar (may be null) and its offers.
    bool initWithBar(TopCoin* bar);
    void onEnter() override;

    void createCell();
    // Grants store table row `row` and refreshes every display of the resource.
    virtual void refreshBuyAfter(int row) = 0;

    bool onBuyTouchBegan(sf::Touch* touch, sf::Event* event);
    void onBuyTouchEnded(sf::Touch* touch, sf::Event* event);
    // The back button: closes the popup.
    void close();

    sf::Sprite* getStoreBg() const { return m_storeBg; }
    // Clears every store pointer that names bar (the bar is going away).
    static void forgetBar(TopCoin* bar);

protected:
    StoreLayer() = default;
    ~StoreLayer() override;

    virtual int firstRow() const = 0;
    virtual const char* goodsIcon() const = 0;
    virtual const char* titlePicture() const = 0;
    // The badge picture of offer k, or null.
    virtual const char* badgeOf(int) const { return nullptr; }
    // The class-wide pointer of the concrete store.
    virtual TopCoin*& barSlot() const = 0;

private:
    sf::Sprite* m_storeBg = nullptr;
    TopCoin* m_bar = nullptr;
    TopCoin** m_slot = nullptr;  // the concrete store's class-wide pointer
};
