#pragma once
// The result screen of a level, classic or time game, added over a new front-end scene at z 100
// with tag 9565. Everything it grants is paid when it is created (settlement_rules.h); its
// animations only show the result: the score counts up, the experience bar runs, a level-up
// shows its reward, and OK leads back to the title menu.
// Thread safety: main thread only.

#include "game/frontend/shell_bridge.h"
#include "game/progress/settlement_rules.h"

namespace sf {
class LabelAtlas;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace sf

inline constexpr int kSettlementTag = 9565;

class SettlementLayer : public TBaseLayer {
public:
    SF_CREATE_FUNC(SettlementLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void createAddAni();
    void runChangeScore(float dt);
    void createExpAni();
    void enterMainLayer();
    void createUpLevelAfter();
    void createReward();

    const SettlementResult& getResult() const { return m_result; }

protected:
    SettlementLayer() = default;

private:
    void buildScorePanel();
    void buildBonusBadge(sf::Sprite* panel);
    void buildLevelPanel();
    void buildLines();

    SettlementResult m_result;
    sf::LabelAtlas* m_scoreLabel = nullptr;
    int m_finalScore = 0;
    bool m_levelUp = false;
    bool m_leaving = false;
    bool m_counting = false;
    sf::LabelAtlas* m_levelNumLabel = nullptr;
    sf::LabelAtlas* m_expPercentLabel = nullptr;
    sf::ProgressTimer* m_expBar = nullptr;
    sf::Node* m_levelPanel = nullptr;
    sf::Node* m_bonusBadge = nullptr;
    sf::Node* m_bestLine = nullptr;
    sf::Node* m_scorePanel = nullptr;
    sf::Node* m_highestBadge = nullptr;
    sf::MenuItem* m_okItem = nullptr;
    sf::Node* m_coinIcon = nullptr;
    sf::Node* m_diamondIcon = nullptr;
    sf::Node* m_levelUpPanel = nullptr;
};
