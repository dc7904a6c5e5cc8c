#pragma once
// The title menu: PK, single-player, leaderboards, help, about, the sound switch and the gift
// package (and the board buttons of board_menu_buttons.h). Each new title menu also runs the
// weekly leaderboard check, names a new player and opens the daily login reward when it is due.
// Thread safety: main thread only.

#include "game/frontend/shell_bridge.h"

namespace sf {
class Sprite;
class Touch;
}  // namespace sf

class MenuLayer : public TBaseLayer {
public:
    SF_CREATE_FUNC(MenuLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setEventListening(bool listening) { m_eventListening = listening; }
    bool isEventListening() const { return m_eventListening; }

    void decideIsUpdate();
    void initButtonMenu();
    void enterPkLayer();
    void enterRankLayer();
    void enterSingleModel();
    void tipCallBack();
    void aboutCallBack();
    void enterPackageLayer();
    void buyPackage();
    void buyPackageSuccess(int packageStep);

    virtual bool onAudioTouchBegan(sf::Touch* touch);
    virtual void onAudioTouchEnded(sf::Touch* touch);
    // The switch changed by the M key: the sound button shows it.
    void soundSwitched() override;
    virtual bool onPackageTouchBegan(sf::Touch* touch);
    virtual void onPackageTouchEnded(sf::Touch* touch);

    // Names the player with a surname and a given name among the first rows of the name table.
    static std::string makePlayerName();

    // Shared by every title menu; each is cleared by the title menu that made it.
    static sf::Sprite* m_spritePackage;
    static sf::Node* m_packageLayer;

protected:
    MenuLayer() = default;
    ~MenuLayer() override;

private:
    void showHelpPage(bool rule);
    void closeHelp();
    void closeAbout();
    void closePackage();

    bool m_eventListening = false;
    bool m_helpShowsRule = false;
    sf::Node* m_helpLayer = nullptr;
    sf::Node* m_aboutLayer = nullptr;
    sf::Sprite* m_helpTabRule = nullptr;
    sf::Sprite* m_helpTabMode = nullptr;
    sf::Sprite* m_helpContent = nullptr;
    sf::Sprite* m_audioButton = nullptr;
    sf::Sprite* m_rankButton = nullptr;
    // What this menu put into the class-wide pointers, so it clears only its own.
    sf::Sprite* m_ownPackageButton = nullptr;
    sf::Node* m_ownPackageLayer = nullptr;
};
