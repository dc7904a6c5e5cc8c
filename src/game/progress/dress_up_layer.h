#pragma once
// DressUpLayer: the screen on which the player picks the look of each star colour. Each colour
// has three looks; the second opens at upgrade level 5 and the third at level 10. A tap on an
// open look stores it for the colour (new pieces on the boards use it) and refreshes the preview
// of three pieces per colour. A button unlocks everything by raising every colour to level 30.
// Opened as an overlay (z 100) over a full-screen layer; it swallows every touch while open and
// answers the back key like every base layer.
// The class-wide pointers name the nodes of the newest screen; a screen clears them only while
// they are still its own, and an older screen's handlers leave a newer one's nodes alone.
// Main thread only.

#include "game/frontend/base_layer.h"

namespace sf {
class Event;
class Sprite;
class Touch;
}  // namespace sf

class DressUpLayer : public TBaseLayer {
public:
    SF_CREATE_FUNC(DressUpLayer)
    bool init() override;
    void onEnter() override;

    // (Re)builds the looks, the unlock-all button and the preview.
    void initComon();
    // Lays out the fifteen looks, tagged 0..14 colour by colour.
    void createClick();
    void selectStar(const char* image, int k, int colour, int x);
    void createShow();
    bool onTouchBegan(sf::Touch* touch, sf::Event* event);
    void onTouchEnded(sf::Touch* touch, sf::Event* event);
    // The unlock-all button; the grant lands 0.3 s later in timeDelay.
    void refreshCommon();
    void timeDelay(float dt);
    // The close button.
    void close();

    // Whether look k (0..2) of a colour at upgrade level `level` can be chosen.
    static bool isLookOpen(int k, int level);
    // The look (0..2) a stored skin number shows, the same way the boards read it.
    static int lookOfSkin(int skin);
    // Whether the look image carries the lock.
    static bool isLocked(const sf::Node* look);
    // The selection marker of colour 0..4 (null outside).
    static sf::Sprite* selectOf(int colour);

    static sf::Sprite* m_commonBg;
    static sf::Sprite* m_spriteCommon;
    static sf::Sprite* m_spriteShow;
    static int m_spriteTag;
    static int m_curClickColor;
    static sf::Sprite* m_blueSelect;
    static sf::Sprite* m_greenSelect;
    static sf::Sprite* m_yellowSelect;
    static sf::Sprite* m_redSelect;
    static sf::Sprite* m_purpleSelect;

protected:
    DressUpLayer() = default;
    ~DressUpLayer() override;

private:
    bool isCurrent() const { return s_owner == this; }
    static sf::Sprite** selectSlot(int colour);
    static void forgetMarkers();
    // Empties the class-wide pointers and the choice they hold.
    static void resetShared();
    void placeMarker(sf::Sprite* look, int colour);

    static DressUpLayer* s_owner;
};
