// The title menu's pop-ups: help (two pages), about, and the gift package offer.

#include <cstdio>
#include <string>

#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/overlay.h"
#include "game/data/game_data.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/touch_helpers.h"

namespace {

constexpr const char* kTabNormal = "MainUi/Help/help_btn_normal.png";
constexpr const char* kTabClick = "MainUi/Help/help_btn_click.png";

// Makes the dark sheet that lies under a pop-up. It swallows touches, so the menu beneath cannot
// be pressed while it is open. The opacity must lie within 0 to 255, since the cast to eight bits
// would wrap a larger value: 300 would become 44.
sf::LayerColor* dimmer(int opacity) {
    auto* layer = sf::LayerColor::create(sf::Color4B(0, 0, 0, static_cast<std::uint8_t>(opacity)));
    sf::swallowAllTouches(layer);
    return layer;
}

// Takes x and y in the parent's coordinates, not the screen's, which is why callers measure the
// parent's content size first. The parent holds the sprite; the returned pointer is good only
// while it stays attached.
sf::Sprite* centredOn(sf::Node* parent, const char* file, float x, float y) {
    auto* sprite = sf::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

sf::Menu* closeButton(sf::Node* panel, float x, float y, const std::function<void()>& close) {
    // The callback captures close by value. The parameter is a reference to a temporary made at
    // the call, which is gone long before the button is tapped.
    auto* item = sf::MenuItemImage::create("MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png",
                                           [close](sf::Ref*) { close(); });
    item->setPosition(x, y);
    auto* menu = sf::Menu::create(item);
    menu->setPosition(0, 0);
    panel->addChild(menu, 10);
    return menu;
}

}  // namespace

void MenuLayer::tipCallBack() {
    Audio::getInstance()->playButton();
    // The layer pointer doubles as the open flag, so a second tap plays the sound but builds
    // nothing. closeHelp must therefore clear it.
    if (m_helpLayer != nullptr) return;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    m_helpLayer = dimmer(150);
    openOverlay(this, m_helpLayer, kPopupZ);
    sf::Sprite* panel = centredOn(m_helpLayer, "MainUi/common_popup_bg.png", size.width / 2, size.height / 2);
    const sf::Size p = panel->getContentSize();
    sf::Sprite* frame = centredOn(panel, "MainUi/Help/info_bg.png", p.width / 2, p.height / 2 - 30);
    closeButton(panel, p.width - 30, p.height - 20, [this] { closeHelp(); });
    centredOn(panel, "MainUi/Help/help_title.png", p.width / 2, p.height - 30);
    const sf::Size f = frame->getContentSize();
    m_helpContent = centredOn(frame, "MainUi/Help/help_content_mode.png", f.width / 2, f.height / 2 - 25);

    const float tabY = f.height - 28;
    // The tab positions 135 and 325 are given across the panel, but the tabs are children of the
    // frame, so the frame's left edge is taken off. With a panel 460 wide and a frame 400 wide the
    // edge is at 30, and the tabs land at 105 and 295.
    const float frameLeft = p.width / 2 - f.width / 2;
    m_helpTabRule = centredOn(frame, kTabNormal, 135 - frameLeft, tabY);
    m_helpTabMode = centredOn(frame, kTabClick, 325 - frameLeft, tabY);
    // Both tabs use the same pair of pictures; half a turn gives the right-hand one its mirrored
    // end.
    m_helpTabMode->setRotation(180.0f);
    for (sf::Sprite* tab : {m_helpTabRule, m_helpTabMode}) {
        const char* caption = tab == m_helpTabRule ? "MainUi/Help/base_word.png" : "MainUi/Help/model_word.png";
        auto* word = sf::Sprite::create(caption);
        word->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        // The modes tab is turned over; its caption turns back so it reads upright.
        if (tab == m_helpTabMode) word->setRotation(180.0f);
        tab->addChild(word);
    }
    // Must agree with what was just built: the modes page is showing and its tab has the pressed
    // picture. The handlers below compare against this flag and ignore a tap on the page already
    // open.
    m_helpShowsRule = false;
    addTouchHandler(
        m_helpTabRule, [this](sf::Touch* t) { return touchHitsNode(m_helpTabRule, t); },
        [this](sf::Touch* t) {
            if (touchHitsNode(m_helpTabRule, t) && !m_helpShowsRule) showHelpPage(true);
        });
    addTouchHandler(
        m_helpTabMode, [this](sf::Touch* t) { return touchHitsNode(m_helpTabMode, t); },
        [this](sf::Touch* t) {
            if (touchHitsNode(m_helpTabMode, t) && m_helpShowsRule) showHelpPage(false);
        });
}

void MenuLayer::showHelpPage(bool rule) {
    if (m_helpLayer == nullptr) return;
    // Flag, tab pictures and content change together here, so after the first layout this is the
    // one place that decides which page shows. The selected tab wears the pressed picture.
    m_helpShowsRule = rule;
    m_helpTabRule->setTexture(rule ? kTabClick : kTabNormal);
    m_helpTabMode->setTexture(rule ? kTabNormal : kTabClick);
    m_helpContent->setTexture(rule ? "MainUi/Help/help_content_rule.png" : "MainUi/Help/help_content_mode.png");
}

void MenuLayer::closeHelp() {
    if (m_helpLayer == nullptr) return;
    m_helpLayer->removeFromParent();
    m_helpLayer = nullptr;
    // The tabs and the content went with the layer, so their pointers would dangle if they were
    // kept.
    m_helpTabRule = nullptr;
    m_helpTabMode = nullptr;
    m_helpContent = nullptr;
}

void MenuLayer::aboutCallBack() {
    Audio::getInstance()->playButton();
    // Works like the help guard: one about box at a time for this menu, reopened only after
    // closeAbout has cleared the pointer.
    if (m_aboutLayer != nullptr) return;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    m_aboutLayer = dimmer(150);
    openOverlay(this, m_aboutLayer, kPopupZ);
    sf::Sprite* panel = centredOn(m_aboutLayer, "MainUi/About/commonBg.png", size.width / 2, size.height / 2);
    const sf::Size p = panel->getContentSize();
    closeButton(panel, p.width - 10, p.height - 20, [this] { closeAbout(); });
    sf::Sprite* title = centredOn(panel, "MainUi/About/title.png", p.width / 2, p.height - 30);
    // The caption is centred on the title strip in the strip's own coordinates, so it follows if
    // the strip is moved.
    centredOn(title, "MainUi/About/about_title.png", title->getContentSize().width / 2,
              title->getContentSize().height / 2);
    sf::Sprite* words = centredOn(panel, "MainUi/About/wordBg.png", p.width / 2, p.height / 2);
    centredOn(words, "MainUi/About/tipWord.png", words->getContentSize().width / 2,
              words->getContentSize().height / 2);
}

void MenuLayer::closeAbout() {
    if (m_aboutLayer == nullptr) return;
    m_aboutLayer->removeFromParent();
    m_aboutLayer = nullptr;
}

void MenuLayer::enterPackageLayer() {
    // Tests the class-wide pointer, so a package pop-up opened by another title menu blocks this
    // one as well.
    if (m_packageLayer != nullptr) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    const int step = data->getPackageTime();
    const bool offered = step >= 17 && step <= 19;
    // Steps 17, 18 and 19 map to table rows 1, 2 and 3. Outside that range the row means nothing,
    // and the offered flag keeps it from being used.
    const int row = step - 16;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();

    m_packageLayer = dimmer(150);
    // The private copy marks this pop-up as this menu's; closing and buying both go by it.
    m_ownPackageLayer = m_packageLayer;
    openOverlay(this, m_packageLayer, kPopupZ);
    sf::Sprite* panel = centredOn(m_packageLayer, "MainUi/Store/package_bg.png", size.width / 2, size.height / 2);
    const sf::Size p = panel->getContentSize();
    if (offered) {
        // The step is part of the file name, so step 18 loads package_word18.png.
        const std::string word = "MainUi/Store/package_word" + std::to_string(step) + ".png";
        centredOn(panel, word.c_str(), p.width / 2, p.height - 120);
    }
    // The order physical, coin, diamond has to match the icons and the x positions below, because
    // one loop index picks from all three arrays.
    const int amounts[3] = {offered ? data->getPackagePhysical(row) : 0, offered ? data->getPackageCoin(row) : 0,
                            offered ? data->getPackageDiamond(row) : 0};
    const float xs[3] = {p.width / 2 - 145, p.width / 2 - 45, p.width / 2 + 105};
    // Each amount follows the picture of its goods.
    const char* icons[3] = {"MainUi/life_star.png", "MainUi/game_coin.png", "MainUi/game_diamond.png"};
    for (int i = 0; i < 3; ++i) {
        // Close to its own amount, well apart from the amount before it.
        centredOn(panel, icons[i], xs[i] - 20, p.height / 2 - 60);
        const std::string text = "X " + std::to_string(amounts[i]);
        sf::Label* label = CLabel::textAddOutline(text.c_str(), "Microsoft Yahei", 24, sf::Color3B(255, 255, 255),
                                                  sf::Color3B(92, 103, 175), 1);
        // Anchored at its left middle, so a longer number grows to the right and never back over
        // the icon. On a panel 480 wide the amounts start at 95, 195 and 345, with icons centred
        // 20 to the left of each.
        label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        label->setPosition(xs[i], p.height / 2 - 60);
        panel->addChild(label);
    }
    auto* confirm = sf::MenuItemImage::create("MainUi/Store/package_buy_normal.png",
                                              "MainUi/Store/package_buy_click.png", [this](sf::Ref*) { buyPackage(); });
    confirm->setPosition(p.width / 2, p.height / 2 - 140);
    auto* menu = sf::Menu::create(confirm);
    menu->setPosition(0, 0);
    panel->addChild(menu, 10);
    closeButton(panel, p.width - 30, p.height - 20, [this] { closePackage(); });
}

void MenuLayer::closePackage() {
    // Goes by the private pointer, so a menu cannot close a pop-up that another one opened. The
    // shared pointer is cleared only when it still names this layer.
    if (m_ownPackageLayer == nullptr) return;
    m_ownPackageLayer->removeFromParent();
    if (m_packageLayer == m_ownPackageLayer) m_packageLayer = nullptr;
    m_ownPackageLayer = nullptr;
}

void MenuLayer::buyPackage() {
    // Only the pop-up this menu opened may grant, and only once.
    if (m_ownPackageLayer == nullptr || m_packageLayer != m_ownPackageLayer) return;
    buyPackageSuccess(GAMEDATA::getInstance()->getPackageTime());
}

// Grants one package, moves the step on and closes the pop-up. A step outside 17 to 19 grants
// nothing but still closes it.
void MenuLayer::buyPackageSuccess(int packageStep) {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (packageStep >= 17 && packageStep <= 19) {
        const int row = packageStep - 16;
        // Lives to the end of this block, so the three grants and the step change fall within one
        // batch, before any node is removed.
        auto grant = data->batch();
        data->grant(GAMEDATA::Purse::Coin, data->getPackageCoin(row));
        data->grant(GAMEDATA::Purse::Diamond, data->getPackageDiamond(row));
        data->grant(GAMEDATA::Purse::Physical, data->getPackagePhysical(row));
        // Step 17 pays row 1 and stores 18, so the next opening offers row 2. Step 19 pays row 3
        // and stores 20, which ends the series.
        data->setPackageTime(data->getPackageTime() + 1);
    }
    closePackage();
    // Uses the step passed in, from before the increment, so taking the package at 19 removes the
    // box at once instead of waiting for the next title menu.
    if (packageStep >= 19 && m_spritePackage != nullptr && m_spritePackage == m_ownPackageButton) {
        m_spritePackage->removeFromParent();
        m_spritePackage = nullptr;
        m_ownPackageButton = nullptr;
    }
}
