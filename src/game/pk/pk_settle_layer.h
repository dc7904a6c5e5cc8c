#pragma once
// PkSettleLayer: the end of a PK game, added over a new front-end scene at z 100 with tag 8456.
// The player (upper half) and the made-up opponent (lower half) count their scores up; 0.2 s
// after the winner's number settles the result picture appears, a tap on it shows both sides'
// reward lines, and the back button leads to the title menu. Everything the game pays was paid
// when the layer was created (pk_settle_rules.h); the screen only shows it.
// A draw (equal scores) shows the "VS" badge as its result; the stake comes back.
// Main thread only.

#include "game/frontend/base_layer.h"
#include "game/pk/pk_settle_rules.h"

namespace sf {
class Event;
class LabelAtlas;
class LayerColor;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace sf

class PkSettleLayer : public TBaseLayer {
public:
    static constexpr int kTag = 8456;
    // The opponent's digits are smaller than the player's; drawn larger they read alike.
    static constexpr float kMatchScoreScale = 2.0f;
    static constexpr int kZOrder = 100;

    SF_CREATE_FUNC(PkSettleLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initScore();
    void runPlayerScore(float dt);
    void runMatchScore(float dt);
    void popTip();
    virtual bool onTipTouchBegan(sf::Touch* touch, sf::Event* event);
    virtual void onTipTouchEnded(sf::Touch* touch, sf::Event* event);
    void createReward();
    void enterMainLayer();
    void setEventListening(bool listening) { m_eventListening = listening; }

    const PkResult& getResult() const { return m_result; }
    int getMatchScore() const { return m_matchScore; }
    sf::LabelAtlas* getPlayerScoreLabel() const { return m_playerScoreLabel; }
    sf::LabelAtlas* getMatchScoreLabel() const { return m_matchScoreLabel; }
    // The dimmed result overlay while it waits for its tap, or null.
    sf::LayerColor* getResultLayer() const { return m_resultLayer; }
    // The picture the result overlay shows, or null before it opens.
    sf::Sprite* getResultPicture() const { return m_resultPicture; }
    // The two reward panels (player's, opponent's), null until the reward is shown.
    sf::Sprite* getPlayerRewardPanel() const { return m_playerPanel; }
    sf::Sprite* getMatchRewardPanel() const { return m_matchPanel; }
    sf::MenuItemImage* getBackItem() const { return m_backItem; }

protected:
    PkSettleLayer() = default;

private:
    void buildPlayers();
    // One count-up step of a label towards target; true once it settled this tick.
    bool stepCount(sf::LabelAtlas* label, int& shown, int target);
    sf::Sprite* rewardPanel(float y, const PkSideLines& lines);

    bool m_eventListening = true;
    bool m_listenerAdded = false;
    sf::LabelAtlas* m_playerScoreLabel = nullptr;
    sf::LabelAtlas* m_matchScoreLabel = nullptr;
    int m_matchScore = 0;
    PkResult m_result;
    int m_playerShown = 0;
    int m_matchShown = 0;
    bool m_playerSettled = false;
    bool m_matchSettled = false;
    sf::LayerColor* m_resultLayer = nullptr;
    sf::Sprite* m_resultPicture = nullptr;
    sf::Sprite* m_playerPanel = nullptr;
    sf::Sprite* m_matchPanel = nullptr;
    sf::MenuItemImage* m_backItem = nullptr;
    bool m_leaving = false;
};
