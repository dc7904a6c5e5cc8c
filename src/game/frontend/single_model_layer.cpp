/*
 * Shows three mode buttons that slide in from the sides, a back button and a currency bar, and
 * starts the chosen game. Classic replaces the scene directly, time mode goes through the hub if
 * there is enough stamina, and level mode first opens a pop-up with two ways to start. The paths
 * that start a game here first claim m_start, and the back button respects it too, so a second tap
 * cannot interfere with a start under way. Leaving for the hub or the menu removes this layer from
 * the main menu scene by its tag.
 */
#include "game/app/overlay.h"
#include "game/frontend/single_model_layer.h"

#include <algorithm>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/data/game_data.h"
#include "game/frontend/main_layer_routes.h"
#include "game/frontend/main_menu_scene.h"
#include "game/progress/shortage.h"

namespace {

// removeModeSelect() finds this screen among the scene's children by this tag, so the code that
// adds the screen must use the same number.
constexpr int kModeSelectTag = 1000;
const sf::Color3B kDisabledTint(110, 110, 120);

// A sprite from the preloaded texture, loading it now if the cache lost it.
sf::Sprite* cachedSprite(const char* file) {
    sf::Texture* texture = sf::TextureCache::getInstance().getTextureForKey(file);
    return texture ? sf::Sprite::createWithTexture(texture) : sf::Sprite::create(file);
}

// Needs three separate sprites of one picture, because a node can have only one parent. Normal and
// pressed look alike; the disabled one is darkened.
sf::MenuItemSprite* modeButton(const char* file, const sf::MenuItem::Callback& callback) {
    sf::Sprite* disabled = sf::Sprite::create(file);
    disabled->setColor(kDisabledTint);
    return sf::MenuItemSprite::create(sf::Sprite::create(file), sf::Sprite::create(file), disabled, callback);
}

// Does nothing when there is no main menu scene. The true also cleans up the removed layer, which
// ends its running actions and timers.
void removeModeSelect() {
    if (g_pSceneMainMenu) g_pSceneMainMenu->removeChildByTag(kModeSelectTag, true);
}

}  // namespace

bool SingleModelLayer::init() {
    if (!TBaseLayer::init()) return false;
    m_topCoin = TopCoin::create(2);
    if (m_topCoin) {
        // The bar's pills hang below its origin, so it goes to the upper edge of the visible area.
        m_topCoin->setPosition(0, sf::Director::getInstance()->getVisibleSize().height);
        addChild(m_topCoin, 1);
    }
    initButton();
    // onEnter() passes the address of this flag, not its value, so setEventListening() can change
    // it while the layer is on screen.
    m_eventListening = true;
    return true;
}

void SingleModelLayer::initButton() {
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    const float w = size.width;
    const float h = size.height;
    struct Mode {
        const char* image;
        const char* head;
        bool headRight;  // the level button carries its head on the right
        float y;
        bool fromRight;
        void (SingleModelLayer::*action)();
        const char* name;
    };
    // Gives the buttons from top to bottom, 230 apart around the middle: on a screen 1136 high
    // they stand at 798, 568 and 338. The outer two come in from the right, the middle one from
    // the left.
    const Mode modes[] = {
        {"MainUi/menu_timemode_btn_normal.png", "MainUi/time_head.png", false, h / 2 + 230, true,
         &SingleModelLayer::timeCallBack, "timeMode"},
        {"MainUi/menu_levelmode_btn_normal.png", "MainUi/level_head.png", true, h / 2, false,
         &SingleModelLayer::levelCallBack, "levelMode"},
        {"MainUi/menu_classicmode_btn_normal.png", "MainUi/classic_head.png", false, h / 2 - 230, true,
         &SingleModelLayer::classicCallBack, "classicMode"},
    };
    for (const Mode& mode : modes) {
        // Copied because the table is local to this method and gone by the time the button is
        // tapped; the callback must not refer to it.
        auto action = mode.action;
        sf::MenuItemSprite* item = modeButton(mode.image, [this, action](sf::Ref*) { (this->*action)(); });
        item->setName(mode.name);
        item->setPosition(0, 0);
        auto* head = sf::Sprite::create(mode.head);
        const sf::Size is = item->getContentSize();
        head->setPosition(mode.headRight ? is.width / 2 + 100 : 95, is.height / 2 + 12);
        item->addChild(head, 5);
        // Time games start from the hub's prop screen; without it the button cannot be used.
        if (action == &SingleModelLayer::timeCallBack && !canOpenHub(HubRoute::TimeProps)) {
            // Disabling switches the button to its darkened sprite, but the head is a separate
            // child and has to be tinted as well.
            item->setEnabled(false);
            head->setColor(kDisabledTint);
        }
        auto* menu = sf::Menu::create(item);
        const float menuWidth = menu->getContentSize().width;
        // Starts each menu 30 units outside the screen. With screen and menu both 640 wide, that
        // is 640 + 320 + 30 = 990 on the right or -350 on the left, and both end at x = 320.
        menu->setPosition(mode.fromRight ? w + menuWidth / 2 + 30 : -30 - menuWidth / 2, mode.y);
        // Below the currency bar (z 1): a store its "+" opens must cover the mode buttons.
        addChild(menu, 0);
        menu->runAction(sf::EaseBackOut::create(sf::MoveTo::create(0.5f, sf::Vec2(w / 2, mode.y))));
    }
    auto* back = sf::MenuItemImage::create("MainUi/back_btn.png", "MainUi/back_btn.png",
                                           [this](sf::Ref*) { backCallBack(); });
    back->setPosition(w / 2 + 200, 40);
    auto* backMenu = sf::Menu::create(back);
    backMenu->setPosition(0, 0);
    addChild(backMenu, 0);
}

void SingleModelLayer::onEnter() {
    TBaseLayer::onEnter();
    sf::swallowWhile(this, &m_eventListening);
}

void SingleModelLayer::onExit() { TBaseLayer::onExit(); }

void SingleModelLayer::timeCallBack() {
    Audio::getInstance()->playSiggleModel();
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Time;
    // Without stamina the shortage notice opens over this layer, and the method stops before the
    // hub is touched.
    if (data->getPhysical() < 1) {
        showShortageAndStore(this, m_topCoin, Currency::Physical);
        return;
    }
    if (g_pSceneMainMenu == nullptr || !canOpenHub(HubRoute::TimeProps)) return;
    // Set only after both checks have passed and before the hub opens.
    data->setTimeReducePhysical(1);
    // Keeps this layer alive while the scene swaps its front-end layer.
    retain();
    openHub(HubRoute::TimeProps);
    removeModeSelect();
    // Balances retain() through the pool, so the layer is not destroyed while its own button
    // callback still runs. An early return added after retain() would need this call too.
    autorelease();
}

void SingleModelLayer::levelCallBack() {
    Audio::getInstance()->playSiggleModel();
    createWinLayer();
}

void SingleModelLayer::classicCallBack() {
    Audio::getInstance()->playSiggleModel();
    // The claim comes before the mode is written, so a tap that is refused leaves the chosen mode
    // unchanged.
    if (!m_start.claim()) return;
    GAMEDATA::getInstance()->m_gameMode = GameMode::Classic;
    replaceWithGameScene(true);
}

void SingleModelLayer::backCallBack() {
    // Matters above all in the 0.2 seconds between buyPackageSuccess() and startGame(), when the
    // screen is still up although a game is about to start.
    if (m_start.isStarting()) return;
    MainMenuScene* scene = g_pSceneMainMenu;
    if (scene == nullptr) return;
    // Keeps this layer alive until the end of the frame while the scene rebuilds the menu.
    retain();
    scene->EnterMenuLayer();
    removeModeSelect();
    autorelease();
}

void SingleModelLayer::createWinLayer() {
    // Only one pop-up at a time. The close button sets m_winLayer back to null, which lets the
    // next tap on level mode open it again.
    if (m_winLayer != nullptr) return;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    auto* dim = sf::LayerColor::create(sf::Color4B(0, 0, 0, 90));
    sf::swallowAllTouches(dim);
    m_winLayer = dim;
    openOverlay(this, dim, kPopupZ);

    sf::Sprite* panel = cachedSprite("MainUi/Back/bg.png");
    panel->setPosition(size.width / 2, size.height / 2);
    dim->addChild(panel);
    const sf::Size p = panel->getContentSize();
    auto* close = sf::MenuItemImage::create("MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png",
                                            [this](sf::Ref*) {
                                                if (m_winLayer) m_winLayer->removeFromParent();
                                                m_winLayer = nullptr;
                                            });
    // The height is a fixed 290 in panel units, while the other items follow the panel's size; a
    // panel picture of another height needs this number adapted.
    close->setPosition(p.width - 40, 290);
    sf::Sprite* title = cachedSprite("MainUi/chuangguan/yiqunji.png");
    title->setPosition(p.width / 2, p.height - 70);
    panel->addChild(title);
    auto* text = sf::Sprite::create("MainUi/chuangguan/wenzixinxi.png");
    text->setPosition(p.width / 2 + 20, p.height / 2 - 5);
    panel->addChild(text);
    auto* fresh = sf::MenuItemImage::create("MainUi/chuangguan/xinyouxi.png", "MainUi/chuangguan/xinyouxi_dianji.png",
                                            [this](sf::Ref*) { newLevelGame(); });
    fresh->setName("newGame");
    fresh->setPosition(p.width / 2 - 90, p.height / 2 - 70);
    auto* best = sf::MenuItemImage::create("MainUi/chuangguan/zuigaofen.png", "MainUi/chuangguan/zuigaofen_dianji.png",
                                           [this](sf::Ref*) { buyPackageSuccess(0); });
    best->setPosition(p.width / 2 + 90, p.height / 2 - 70);
    // The three buttons share one menu at the panel's origin, so their positions count in panel
    // units. z 10 draws them above title and text.
    auto* menu = sf::Menu::create(close, fresh, best);
    menu->setPosition(0, 0);
    panel->addChild(menu, 10);
}

void SingleModelLayer::newLevelGame() {
    if (!m_start.claim()) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Level;
    // Level and score are written after init(), so these are the values the new game starts with,
    // whatever init() does to them.
    data->init();
    data->setCurLevel(0);
    data->m_levelScore = 0;
    replaceWithGameScene(false);
}

// Buys nothing: it is the callback of the pop-up's second button and continues from the recorded
// best.
void SingleModelLayer::buyPackageSuccess(int) {
    if (!m_start.claim()) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Level;
    data->init();
    data->m_levelScore = data->getHistoryScore();
    // The best level reached, kept inside the checkpoint table.
    const int last = std::max(0, data->getCheckPointTotal() - 1);
    // The recorded level counts from 1, the current level from 0: 12 becomes 11, and 0 stays 0.
    // With a table of 10 entries the last index is 9, so 12 would give 9.
    data->setCurLevel(std::min(std::max(0, data->getHistoryLevel() - 1), last));
    // The timer belongs to this layer, so it is dropped if the layer is cleaned up before it
    // fires. The claim above stays in force during the wait.
    scheduleOnce([this](float dt) { startGame(dt); }, 0.2f, "startGame");
}

void SingleModelLayer::startGame(float) { replaceWithGameScene(false); }
