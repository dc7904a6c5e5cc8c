#pragma once
// MainLayer: the hub, the front-end layer that hosts one content screen at a time (the
// leaderboards, the PK leaderboard, the stake selection, the opponent search or the time-prop
// selection) above a fixed frame (background, bottom bar, the player's avatar), with the start
// button or the PK enter button below the content. It owns the rules for starting a game from
// these screens: the stamina a level or time game costs, continuing a saved level game or
// starting anew, the two presses of a time start, and the gift package offered once before a
// time game. Screens that live elsewhere are reached through HubScreens.
// Main thread only.

#include "engine/core/ref.h"
#include "game/frontend/avatar_view.h"
#include "game/frontend/base_layer.h"

namespace sf {
class LayerColor;
class MenuItemImage;
class Sprite;
}  // namespace sf
class RankMainLayer;
class TopCoin;

class MainLayer : public TBaseLayer, public AvatarView {
public:
    SF_CREATE_FUNC(MainLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void initHead();
    void setNewHead(int headNumber) override;
    // The start and PK enter buttons sit where the chooser's SAVE button hangs below its panel.
    void setChooserShown(bool shown) override;
    void setEventListening(bool listening) { m_eventListening = listening; }
    void setEnterTimeProp(bool enter) { m_enterTimeProp = enter; }

    // Content switches.
    void EnterRankLayer();
    void EnterPkRankLayer();
    void EnterPkSelectLayer();
    void EnterSearchLayer();
    void EnterTimeProp();

    // The start button.
    void startGame();
    // The continue-or-new-game pop-up and its two ways into a level game. (The back key's exit
    // prompt is the base layer's own.)
    void createTipLayer();
    void startNewLevelGame();
    void continueLevelGame();
    void closeNewGameLayer();

    // The gift package before a time game.
    void enterPackageLayer();
    void buyPackage();
    void buyPackageSuccess(int kind);
    void closePackageLayer();

    static constexpr int kStaminaPackage = 1;
    static constexpr int kCoinPackage = 0;
    static constexpr int kPkRankTag = 8888;
    static constexpr int kRankBarTag = 7874;
    static constexpr int kPkRankBarTag = 7875;

    bool isEventListening() const { return m_eventListening; }
    bool isEnterTimeProp() const { return m_enterTimeProp; }
    // Whether a game scene has been asked for; the hub then takes no more presses.
    bool isStarting() const { return m_starting; }
    int getPackageKind() const { return m_packageKind; }
    sf::Sprite* getHead() const { return m_head; }
    RankMainLayer* getRankMainLayer() const { return m_rankMainLayer; }
    sf::Node* getPkRankLayer() const { return m_pkRankLayer; }
    sf::Node* getPkSelectLayer() const { return m_pkSelectLayer; }
    sf::Node* getSearchLayer() const { return m_searchLayer; }
    sf::LayerColor* getNewGameLayer() const { return m_newGameLayer; }
    sf::MenuItemImage* getStartItem() const { return m_startItem; }
    sf::MenuItemImage* getPkEnterItem() const { return m_pkEnterItem; }

    // The time-prop selection on show in the hub, or null; other screens reach it here.
    static sf::Node* m_timePropLayer;
    // The gift-package pop-up, or null.
    static sf::LayerColor* m_packageLayer;

protected:
    MainLayer() = default;
    ~MainLayer() override;

private:
    void clearContent(bool withSearch);
    void removeStartItem();
    void removePkEnterItem();
    // Creates the start button in a menu at (W/2, menuY), or moves the existing item to `moved`.
    void placeStartItem(float menuY, float movedX, float movedY);
    // Whether the start button can start something in the mode shown.
    bool canStart() const;
    void syncButtons();
    bool popupOverPage() const;
    void syncHomeButton();
    // Takes one stamina point for a game; false (with the tip and the store) when there is none.
    bool payStamina();
    void staminaShort();
    TopCoin* rankBar() const;
    // Replaces the running scene with a new game scene, once.
    void launchGame();
    // Sets up a level game (level index, running score) and launches it.
    void launchLevelGame(int levelIndex, int score);

    bool m_eventListening = false;
    bool m_enterTimeProp = false;
    bool m_starting = false;
    int m_packageKind = kStaminaPackage;
    sf::Sprite* m_head = nullptr;
    RankMainLayer* m_rankMainLayer = nullptr;
    sf::Node* m_pkRankLayer = nullptr;
    sf::Node* m_pkSelectLayer = nullptr;
    sf::Node* m_searchLayer = nullptr;
    sf::LayerColor* m_newGameLayer = nullptr;
    sf::MenuItemImage* m_startItem = nullptr;
    sf::MenuItemImage* m_pkEnterItem = nullptr;
    // The prop screen and package pop-up this hub put up, so it clears the class-wide pointers
    // only while they still name its own.
    sf::Node* m_ownTimePropLayer = nullptr;
    sf::LayerColor* m_ownPackageLayer = nullptr;
    // The profile opened from the avatar; it closes itself, so the hub only holds on to it.
    sf::RefPtr<sf::Node> m_profile;
    // Whether the page's home button is hidden under a pop-up (see syncHomeButton).
    bool m_homeHidden = false;
};
