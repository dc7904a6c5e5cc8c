#pragma once
// RankMainLayer: the hub's leaderboard page. It hosts the leaderboard popup (RankLayer) and the
// three buttons on the bottom bar that open the star upgrade, star skin and task screens over
// the page. The hub puts the page's currency bar (stamina variant) inside it with tag 7874.
// Main thread only.

#include "engine/core/scene.h"

namespace sf {
class Sprite;
}  // namespace sf
class RankLayer;
class TopCoin;

class RankMainLayer : public sf::Layer {
public:
    SF_CREATE_FUNC(RankMainLayer)
    bool init() override;

    // Replaces the hosted leaderboard popup with a new one.
    void enterRankLayer();

    void openUpgrade();
    void openDress();
    void openTasks();

    static constexpr int kBarTag = 7874;
    static constexpr int kScreenZ = 100;

    RankLayer* getRankLayer() const { return m_rankLayer; }
    sf::Sprite* getUpgradeButton() const { return m_upgradeButton; }
    sf::Sprite* getDressButton() const { return m_dressButton; }
    sf::Sprite* getTaskButton() const { return m_taskButton; }
    // The currency bar the hub placed on this page, or null.
    TopCoin* getBar() const;

protected:
    RankMainLayer() = default;

private:
    void addScreen(sf::Node* screen);

    RankLayer* m_rankLayer = nullptr;
    sf::Sprite* m_upgradeButton = nullptr;
    sf::Sprite* m_dressButton = nullptr;
    sf::Sprite* m_taskButton = nullptr;
};
