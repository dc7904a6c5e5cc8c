/*
 * Runs the front end in two phases. Creation builds the loading screen and queues the preload
 * list; loadingCallback then counts completions, feeds frame lists to the sprite frame cache and
 * moves the bar. When the full count is reached it takes the loading nodes down, and gotoMenuLayer
 * puts up the background and the title menu. From then on EnterMenuLayer and EnterMainLayer swap
 * the layer at z order 0, clearing both layer pointers before the new one is stored. The hub comes
 * out of a settable factory, so this scene never needs its class.
 */
#include "game/frontend/main_menu_scene.h"

#include <cstdio>
#include <string>

#include "engine/core/director.h"
#include "engine/core/startup_trace.h"
#include "engine/render/label.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/frontend/main_menu_dump.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/preload_list.h"
#include "game/frontend/shell_bridge.h"

MainMenuScene* g_pSceneMainMenu = nullptr;

// The function-local static is built on first use, so code that installs the factory during static
// initialisation finds it ready. An empty function means no hub.
std::function<sf::Layer*()>& hubLayerFactory() {
    static std::function<sf::Layer*()> factory;
    return factory;
}

MainMenuScene* MainMenuScene::create() {
    auto* scene = new MainMenuScene();
    g_pSceneMainMenu = scene;
    if (!scene->init()) {
        // Cleared before the delete, so the destructor's ownership test fails and it leaves the
        // dump entry alone; init can only fail before registerMainMenuDump, so this scene has none
        // to remove.
        g_pSceneMainMenu = nullptr;
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

MainMenuScene::~MainMenuScene() {
    // The queued load callbacks capture a raw this and were requested with this as their owner, so
    // they are unbound before the object goes.
    sf::TextureCache::getInstance().unbindAsync(this);
    // A newer scene may already own the pointer and the dump entry.
    if (g_pSceneMainMenu == this) {
        g_pSceneMainMenu = nullptr;
        unregisterMainMenuDump();
    }
}

bool MainMenuScene::init() {
    if (!sf::Scene::init()) return false;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    const float w = size.width;
    const float h = size.height;

    registerMainMenuDump();

    m_background = sf::Sprite::create("MainUi/menu_bg.jpg");
    m_background->setPosition(w / 2, h / 2);
    addChild(m_background, -1);
    auto* logo = sf::Sprite::create("MainUi/logo.png");
    const sf::Size bg = m_background->getContentSize();
    // Measured in the background's own coordinates, since the logo is its child and leaves with it
    // when loading ends.
    logo->setPosition(bg.width / 2, bg.height - 150);
    m_background->addChild(logo);

    m_loadingLabel = sf::Label::createWithSystemFont("Loading:", "Arial", 20);
    m_loadingLabel->setPosition(w / 2 - 30, h / 2 - 320);
    addChild(m_loadingLabel, 1);
    m_percentLabel = sf::Label::createWithSystemFont("0%", "Arial", 20);
    m_percentLabel->setPosition(w / 2 + 35, h / 2 - 320);
    addChild(m_percentLabel, 2);

    m_loadingBarBg = sf::Sprite::create("Game/over_timer_bg.png");
    m_loadingBarBg->setPosition(w / 2, h / 2 - 350);
    addChild(m_loadingBarBg, 1);
    m_loadingBar = sf::ProgressTimer::create(sf::Sprite::create("Game/over_timer_bar.png"));
    m_loadingBar->setType(sf::ProgressTimer::Type::BAR);
    // A midpoint at x 0 with a change rate of 1 across and 0 upwards makes the bar grow from its
    // left edge at full height.
    m_loadingBar->setMidpoint(sf::Vec2(0.0f, 0.5f));
    m_loadingBar->setBarChangeRate(sf::Vec2(1.0f, 0.0f));
    const sf::Size frame = m_loadingBarBg->getContentSize();
    m_loadingBar->setPosition(frame.width / 2, frame.height / 2);
    m_loadingBar->setPercentage(0.0f);
    m_loadingBarBg->addChild(m_loadingBar, 2);

    // Each completion carries the position of its own request, so a failed or cached load can
    // never shift which frame list goes with which sheet.
    sf::TextureCache& cache = sf::TextureCache::getInstance();
    // Requested last, so a completion that comes early finds the labels and the bar in place.
    const auto& list = preloadTextures();
    for (int i = 0; i < kPreloadCount; ++i) {
        cache.addImageAsync(
            std::string(list[static_cast<std::size_t>(i)]),
            [this, i](sf::Texture* texture) { loadingCallback(texture, i); }, this);
    }
    return true;
}

void MainMenuScene::loadingCallback(sf::Texture* texture, int index) {
    if (m_loadedCount >= kPreloadCount) return;
    // A failed load counts as well; otherwise one missing picture would hold the loading screen
    // open for good.
    ++m_loadedCount;
#ifndef NDEBUG
    // Loading trace for development builds; players never see it.
    std::fprintf(stderr, "-----ggggggg-------%d-------\n", m_loadedCount);
#endif
    // Later screens count on finding these at once, whatever they show in between.
    if (texture != nullptr) sf::TextureCache::getInstance().keep(texture->getPath());
    if (isPreloadSheet(index) && texture != nullptr) {
        sf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            frameListOf(preloadTextures()[static_cast<std::size_t>(index)]), texture);
    }
    // Truncated: 45 of 89 is 50.56 and shows as 50%. The bar gets the same share unrounded, as 100
    // - 44 / 0.89.
    const int percent = static_cast<int>(static_cast<float>(m_loadedCount) / 89.0f * 100.0f);
    if (m_percentLabel) m_percentLabel->setString(std::to_string(percent) + "%");
    if (m_loadingBar) m_loadingBar->setPercentage(100.0f - static_cast<float>(89 - m_loadedCount) / 0.89f);
    if (m_loadedCount < kPreloadCount) return;

    removeChild(m_loadingBarBg, true);
    removeChild(m_loadingLabel, true);
    removeChild(m_percentLabel, true);
    removeChild(m_background, true);
    // The bar went with its parent. isLoading reads m_loadingBarBg, so clearing it also ends the
    // loading state.
    m_loadingBarBg = nullptr;
    m_loadingBar = nullptr;
    m_loadingLabel = nullptr;
    m_percentLabel = nullptr;
    m_background = nullptr;
    gotoMenuLayer();
}

void MainMenuScene::gotoMenuLayer() {
    // The title takes taps from the frame that first shows it.
    sf::StartupTrace::markAtNextPresent("title");
    Audio::getInstance()->playMainBGM();
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    auto* background = sf::Sprite::create("MainUi/menu_bg.jpg");
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background, -1);
    EnterMenuLayer();
}

void MainMenuScene::EnterMenuLayer() {
    if (m_menuLayer) removeChild(m_menuLayer, true);
    m_menuLayer = nullptr;
    if (m_mainLayer) removeChild(m_mainLayer, true);
    m_mainLayer = nullptr;
    m_menuLayer = MenuLayer::create();
    if (!m_menuLayer) return;
    m_menuLayer->setEventListening(true);
    addChild(m_menuLayer, 0);
}

void MainMenuScene::EnterMainLayer() {
    const std::function<sf::Layer*()>& factory = hubLayerFactory();
    // Tested before anything is removed, so without a factory the title menu stays up.
    if (!factory) {
        std::fprintf(stderr, "starfold: the hub is not in this build; staying on the title menu\n");
        return;
    }
    if (m_menuLayer) removeChild(m_menuLayer, true);
    m_menuLayer = nullptr;
    if (m_mainLayer) removeChild(m_mainLayer, true);
    m_mainLayer = nullptr;
    m_mainLayer = factory();
    if (m_mainLayer) addChild(m_mainLayer, 0);
}
