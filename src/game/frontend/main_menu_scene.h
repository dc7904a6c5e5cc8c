#pragma once
// The front-end scene: first a loading screen that preloads the game's textures with a bar and
// a percentage, then the home of the title menu or the hub, exactly one at a time. Every return
// from a game builds a new one; g_pSceneMainMenu names the newest.
// Thread safety: main thread only (load completions arrive on it, in request order).

#include <functional>

#include "engine/core/scene.h"

namespace sf {
class Label;
class ProgressTimer;
class Sprite;
class Texture;
}  // namespace sf

class MenuLayer;

class MainMenuScene : public sf::Scene {
public:
    // Sets g_pSceneMainMenu before the creation step, so completions during it find the scene.
    static MainMenuScene* create();
    bool init() override;

    // One completed load; index is the 0-based position of its own request.
    void loadingCallback(sf::Texture* texture, int index);
    void gotoMenuLayer();
    // Shows a fresh title menu / hub in place of the current front-end layer.
    void EnterMenuLayer();
    void EnterMainLayer();

    MenuLayer* getMenuLayer() const { return m_menuLayer; }
    sf::Layer* getMainLayer() const { return m_mainLayer; }
    int getLoadedCount() const { return m_loadedCount; }
    bool isLoading() const { return m_loadingBarBg != nullptr; }

protected:
    MainMenuScene() = default;
    ~MainMenuScene() override;

private:
    MenuLayer* m_menuLayer = nullptr;
    sf::Layer* m_mainLayer = nullptr;
    sf::ProgressTimer* m_loadingBar = nullptr;
    sf::Sprite* m_loadingBarBg = nullptr;
    int m_loadedCount = 0;
    sf::Label* m_percentLabel = nullptr;
    sf::Label* m_loadingLabel = nullptr;
    sf::Sprite* m_background = nullptr;
};

extern MainMenuScene* g_pSceneMainMenu;

// The hub layer. Set by the hub screens when they are linked in; until then asking for the hub
// keeps the title menu and says so on stderr.
std::function<sf::Layer*()>& hubLayerFactory();
