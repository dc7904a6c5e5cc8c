#pragma once
// StrengLayer: the star upgrade screen. It lists the five colours with their upgrade levels,
// shows what the chosen colour scores now and after its next levels, sells the next level for
// coins or diamonds (opening the store when the player is short), and grants every colour level
// 30 with one button. Opened as an overlay (z 100) over a full-screen layer; it has its own
// currency bar and swallows every touch while open.
// The class-wide pointers name the nodes of the newest screen; a screen clears them only while
// they are still its own, and an older screen's handlers leave a newer one's nodes alone.
// Main thread only.

#include <string>

#include "engine/core/scene.h"

namespace sf {
class Event;
class Sprite;
class Touch;
}  // namespace sf
class TopCoin;

class StrengLayer : public sf::Layer {
public:
    // Tag of a colour's level label in the list is the colour + this.
    static constexpr int kLevelLabelTag = 200;

    SF_CREATE_FUNC(StrengLayer)
    bool init() override;
    void onEnter() override;

    // (Re)builds the colour list panel.
    void initComon();
    void createStreng();
    bool onStarTouchBegan(sf::Touch* touch, sf::Event* event);
    void onStarTouchEnded(sf::Touch* touch, sf::Event* event);
    // The detail panel of colour c.
    void createStrengInfo(int colour);
    // The upgrade button: buys the next level of the chosen colour.
    void upgradeOrDressUp();
    // The all-colours button; the grant lands 0.3 s later in timeDelay.
    void refreshCommon();
    void timeDelay(float dt);
    // The close button.
    void close();

    TopCoin* getTopCoin() const { return m_topCoin; }

    // The picture of the next look a colour at this level grows into: the look of the next
    // multiple of 5, or the one after it where that is the look the colour already wears. Empty
    // when the colour already wears its last look.
    static std::string nextLookImage(int colour, int level);

    static sf::Sprite* m_spriteCommon;
    static sf::Sprite* m_commonBg;
    static sf::Sprite* m_spriteBg;
    static sf::Sprite* m_spriteTip;
    static int m_clickColor;
    static bool m_isFirstEnter;

protected:
    StrengLayer() = default;
    ~StrengLayer() override;

private:
    bool isCurrent() const { return s_owner == this; }
    void markColour(sf::Node* holder, const sf::Vec2& at);
    void refreshPkBar();
    // Empties the class-wide pointers and the choice they hold.
    static void resetShared();

    // The screen whose nodes the class-wide pointers name.
    static StrengLayer* s_owner;

    TopCoin* m_topCoin = nullptr;
};
