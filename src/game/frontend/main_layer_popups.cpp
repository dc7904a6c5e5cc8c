// The hub's two pop-ups: continue a saved level game or start anew, and the gift package
// offered once before a time game.

#include <cstdint>

#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/app/overlay.h"
#include "game/data/game_data.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/stamina.h"

namespace {

// A full-screen black layer that takes every touch, so nothing below it reacts.
sf::LayerColor* modalLayer(std::uint8_t opacity) {
    // The alpha runs to 255, so the 90 used behind the new-game panel lets about 65% of the page
    // show through, and the 150 behind the package about 41%.
    sf::LayerColor* layer = sf::LayerColor::create(sf::Color4B(0, 0, 0, opacity));
    sf::swallowAllTouches(layer);
    return layer;
}

// Goes through the texture cache, so opening the pop-up again can reuse the loaded image; when the
// cache gives no texture, the sprite is made from the file name instead.
sf::Sprite* cachedSprite(const char* file) {
    if (sf::Texture* texture = sf::TextureCache::getInstance().addImage(file)) {
        return sf::Sprite::createWithTexture(texture);
    }
    return sf::Sprite::create(file);
}

// The position is in the parent's own space, so offsets worked out from a panel's content size
// stay right wherever the panel stands.
sf::Sprite* placed(sf::Node* parent, const char* file, float x, float y) {
    sf::Sprite* sprite = sf::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

sf::MenuItemImage* button(sf::Node* parent, const char* normal, const char* pressed, float x, float y,
                          const sf::MenuItem::Callback& callback) {
    sf::MenuItemImage* item = sf::MenuItemImage::create(normal, pressed, callback);
    item->setPosition(x, y);
    sf::Menu* menu = sf::Menu::create(item);
    // With the menu at the parent's origin, the item's position is also its position in the
    // parent. The z order of 1 keeps the button above art added at the default 0.
    menu->setPosition(0.0f, 0.0f);
    parent->addChild(menu, 1);
    return item;
}

}  // namespace

// ---- Continue or new game -------------------------------------------------------------------

void MainLayer::createTipLayer() {
    // The pointer doubles as the open flag: a second call while the pop-up is up changes nothing,
    // and closeNewGameLayer resets it so that it can open again.
    if (m_newGameLayer != nullptr) return;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    m_newGameLayer = modalLayer(90);
    openOverlay(this, m_newGameLayer, kPopupZ);

    sf::Sprite* panel = cachedSprite("MainUi/Back/bg.png");
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    m_newGameLayer->addChild(panel);
    const sf::Size box = panel->getContentSize();
    button(panel, "Game/over_btn_close.png", "Game/over_btn_close.png", box.width - 40.0f, box.height - 40.0f,
           [this](sf::Ref*) { closeNewGameLayer(); });
    placed(panel, "MainUi/ifnewgame_txt.png", box.width / 2.0f + 20.0f, box.height / 2.0f + 20.0f);
    // Both choices are measured from the panel's middle, 80 to either side, which puts their
    // centres 160 apart on one row.
    button(panel, "MainUi/newgame_btn_normal.png", "MainUi/newgame_btn_click.png", box.width / 2.0f + 80.0f,
           box.height / 2.0f - 50.0f, [this](sf::Ref*) { startNewLevelGame(); });
    button(panel, "MainUi/continuegame_btn_normal.png", "MainUi/continuegame_btn_click.png",
           box.width / 2.0f - 80.0f, box.height / 2.0f - 50.0f, [this](sf::Ref*) { continueLevelGame(); });
}

void MainLayer::closeNewGameLayer() {
    if (m_newGameLayer == nullptr) return;
    m_newGameLayer->removeFromParentAndCleanup(true);
    // Removal may free the layer, so the pointer must not outlive it; null also makes a repeated
    // close harmless.
    m_newGameLayer = nullptr;
}

void MainLayer::startNewLevelGame() {
    // Once a game scene has been asked for, further presses are dropped, so two quick taps cannot
    // launch twice.
    if (m_starting) return;
    launchLevelGame(0, 0);
}

void MainLayer::continueLevelGame() {
    if (m_starting) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    // The saved level counts from one and the launch index from zero: a saved level 7 starts index
    // 6, with the saved score carried on.
    launchLevelGame(data->getSaveLevel() - 1, data->getSaveLevelScore());
}

// ---- Gift package -------------------------------------------------------------------------

void MainLayer::enterPackageLayer() {
    // Tests this hub's own pointer, not the class-wide one, so a pop-up put up by another hub does
    // not block this one.
    if (m_ownPackageLayer != nullptr) return;
    // The accessor returns a reference, so this writes the shared flag. It is cleared on showing,
    // not on confirming: closing the pop-up unused spends the offer too.
    HubScreens::get().isShowPackage() = false;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    m_ownPackageLayer = modalLayer(150);
    m_packageLayer = m_ownPackageLayer;
    openOverlay(this, m_ownPackageLayer, kPopupZ);
    // The remainder is 0 or 1, matching kCoinPackage and kStaminaPackage. The draw is kept in the
    // member so that the confirm grants the same kind the pictures show.
    m_packageKind = static_cast<int>(sf::Random48::next() % 2);
    const bool stamina = m_packageKind == kStaminaPackage;

    sf::Sprite* panel = sf::Sprite::create("MainUi/HeadUi/head_info_bg.png");
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    m_ownPackageLayer->addChild(panel);
    const sf::Size box = panel->getContentSize();
    placed(panel, stamina ? "MainUi/aixinlibao/aixinlibao.png" : "MainUi/aixinlibao/caifulibao.png", box.width / 2.0f,
           box.height - 30.0f);
    // Both packages wear the same limited-offer badge.
    placed(panel, "MainUi/aixinlibao/miaosha.png", box.width / 2.0f, box.height - 100.0f);
    const float frameY = box.height - 190.0f;
    sf::Sprite* propsFrame = placed(panel, "MainUi/aixinlibao/aixinkuang.png", 140.0f, frameY);
    sf::Sprite* goodFrame = placed(panel, "MainUi/aixinlibao/aixinkuang.png", box.width / 2.0f + 90.0f, frameY);
    // Both frames use the same image, so one size centres the icon in either.
    const sf::Size frame = propsFrame->getContentSize();
    placed(propsFrame, "MainUi/aixinlibao/daoju.png", frame.width / 2.0f, frame.height / 2.0f);
    placed(goodFrame, stamina ? "MainUi/aixinlibao/aixin.png" : "MainUi/aixinlibao/jinbi.png", frame.width / 2.0f,
           frame.height / 2.0f);
    // The amounts shown are fixed pictures. They have to agree with buyPackageSuccess, which adds
    // 2 to each stock and 5 stamina or 6888 coins.
    placed(panel, "MainUi/aixinlibao/x2.png", box.width / 2.0f - 95.0f, box.height / 2.0f - 80.0f);
    placed(panel, stamina ? "MainUi/aixinlibao/x5.png" : "MainUi/aixinlibao/x6888.png", box.width / 2.0f + 95.0f,
           box.height / 2.0f - 80.0f);

    button(panel, "MainUi/Store/package_buy_normal.png", "MainUi/Store/package_buy_click.png", box.width / 2.0f,
           box.height / 2.0f - 125.0f, [this](sf::Ref*) { buyPackage(); });
    button(panel, "MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png", box.width - 30.0f,
           box.height - 30.0f, [this](sf::Ref*) { closePackageLayer(); });
}

void MainLayer::closePackageLayer() {
    if (m_ownPackageLayer == nullptr) return;
    m_ownPackageLayer->removeFromParentAndCleanup(true);
    // The comparison has to come before the own pointer is cleared; afterwards it would fail and
    // leave the class-wide pointer on a removed layer.
    if (m_packageLayer == m_ownPackageLayer) m_packageLayer = nullptr;
    m_ownPackageLayer = nullptr;
}

void MainLayer::buyPackage() {
    // Granted once: the pop-up is gone after the first confirm.
    if (m_ownPackageLayer == nullptr) return;
    buyPackageSuccess(m_packageKind == kStaminaPackage ? kStaminaPackage : kCoinPackage);
}

// Data is changed first, then the prop screen is brought in line, and the pop-up closes last. Any
// kind other than kStaminaPackage counts as the coin package.
void MainLayer::buyPackageSuccess(int kind) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const HubScreens& screens = HubScreens::get();
    {
        // The unlock, the main good and the four stocks reach the file together.
        auto batch = data->batch();
        data->setPropIsAllClear(true);
        if (kind == kStaminaPackage) {
            data->grant(GAMEDATA::Purse::Physical, 5);
        } else {
            data->grant(GAMEDATA::Purse::Coin, 6888);
        }
        // Adds to what the player already holds: a stock of 3 becomes 5.
        data->setMagicNum(data->getMagicNum() + 2);
        data->setBackTimeNum(data->getBackTimeNum() + 2);
        data->setBlackHoleNum(data->getBlackHoleNum() + 2);
        data->setScoreAddNum(data->getScoreAddNum() + 2);
    }
    // Only the coin package changes the coin total, so only then is the label refreshed. The hook
    // is tested first because calling an empty std::function throws.
    if (kind != kStaminaPackage && screens.showPropCoins) screens.showPropCoins(data->getCoin());
    // The saved unlock does not by itself change a prop screen already on show, so its locks are
    // cleared here, but only on the screen this hub put up.
    if (m_timePropLayer != nullptr && m_timePropLayer == m_ownTimePropLayer && screens.clearPropLock) {
        screens.clearPropLock(m_timePropLayer);
    }
    closePackageLayer();
}
