#pragma once
// PkRankLayer: the PK page of the hub. A popup with the week's PK board ranked by PK stars (the
// top five and, while the player is outside them, the player's own row with a place somewhere
// below), a home button back to the title menu, and below it the star upgrade, star skin and
// task buttons. The board is generated when the week's board is due and re-sorted when a PK
// game changed the player's stars since the last visit.
// The hub adds the page with tag 8888 and puts its currency bar inside it with tag 7875.
// Main thread only.

#include <functional>

#include "engine/core/scene.h"
#include "game/data/rank_data.h"

namespace sf {
class MenuItemImage;
class Sprite;
}  // namespace sf
class TopCoin;

class PkRankLayer : public sf::Layer {
public:
    static constexpr int kBarTag = 7875;
    // The upgrade, skin or task screen opened from the page carries this tag while it is open.
    static constexpr int kOpenScreenTag = 7876;
    // The sixth row's place reads "999+" from here on.
    static constexpr int kPlaceShownMax = 1000;

    SF_CREATE_FUNC(PkRankLayer)
    bool init() override;
    void onEnter() override;

    void initPkInfo();
    void initStreng();
    void initDressUp();
    void initTask();
    void sortRank();
    void createRankCell(sf::Node* list, const RankData& row, int place, int rowCount);
    void setEventListening(bool listening) { m_eventListening = listening; }
    // The home button.
    void goHome();
    // The place the sixth row reads for a random draw r: 5 + r mod 9999, never above the five.
    static int unrankedPlace(long r);

    sf::Sprite* getPopupBg() const { return m_popupBg; }
    sf::Node* getRankList() const { return m_rankList; }
    sf::MenuItemImage* getHomeItem() const { return m_homeItem; }
    sf::Sprite* getUpgradeButton() const { return m_upgradeButton; }
    sf::Sprite* getSkinsButton() const { return m_skinsButton; }
    sf::Sprite* getTaskButton() const { return m_taskButton; }
    bool isEventListening() const { return m_eventListening; }

protected:
    PkRankLayer() = default;

private:
    sf::Sprite* bottomButton(const char* picture, float x, std::function<sf::Node*()> open);
    TopCoin* bar() const;

    sf::Sprite* m_popupBg = nullptr;
    bool m_eventListening = false;
    bool m_listenerAdded = false;
    sf::Node* m_rankList = nullptr;
    sf::MenuItemImage* m_homeItem = nullptr;
    sf::Sprite* m_upgradeButton = nullptr;
    sf::Sprite* m_skinsButton = nullptr;
    sf::Sprite* m_taskButton = nullptr;
    bool m_leaving = false;
};
