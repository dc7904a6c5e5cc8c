#pragma once
// SearchLayer: the short show between the stake and the PK game. A magnifier searches for a
// second, then a made-up opponent (a random name and avatar, kept in the record for the game
// and its settlement) and the player bounce in on two panels, a "VS" badge and the reward at
// stake appear, and the PK game starts. About 2.3 s, each step started by the end of the one
// before; the layer takes every touch meanwhile.
// Main thread only.

#include <string>

#include "engine/core/scene.h"

namespace sf {
class Sprite;
}  // namespace sf
class MDAnimation;

class SearchLayer : public sf::Layer {
public:
    SF_CREATE_FUNC(SearchLayer)
    bool init() override;
    void onEnter() override;

    void EnterMatchLayer();
    void onShowVs();
    void onShowReward();
    void EnterGame();
    void setEventListening(bool listening) { m_eventListening = listening; }

    bool isEventListening() const { return m_eventListening; }
    sf::Sprite* getLight() const { return m_light; }
    sf::Sprite* getFinder() const { return m_finder; }
    MDAnimation* getOpponentPanel() const { return m_opponentPanel; }
    MDAnimation* getPlayerPanel() const { return m_playerPanel; }
    MDAnimation* getVs() const { return m_vs; }
    sf::Sprite* getRewardPanel() const { return m_rewardPanel; }
    // Whether the game scene has been asked for.
    bool isStarting() const { return m_starting; }

protected:
    SearchLayer() = default;

private:
    MDAnimation* panel(const char* name, float anchorY, float y);
    void addCard(sf::Node* panel, const std::string& name, int head, float nameDy, float headDy);

    bool m_eventListening = true;
    bool m_listenerAdded = false;
    sf::Sprite* m_light = nullptr;
    sf::Sprite* m_finder = nullptr;
    MDAnimation* m_opponentPanel = nullptr;
    MDAnimation* m_playerPanel = nullptr;
    MDAnimation* m_vs = nullptr;
    sf::Sprite* m_rewardPanel = nullptr;
    bool m_starting = false;
};

// The opponent of the next PK game: a name from the name table and an avatar 1..19, drawn from
// the game's random source.
struct PkOpponent {
    std::string name;
    int head = 1;
};
PkOpponent makePkOpponent();
// Draws the opponent and stores it in the record for the game and its settlement.
void drawPkOpponent();
