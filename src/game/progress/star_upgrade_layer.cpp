/*
 * Builds the star upgrade overlay and keeps it in step with the player's record. init builds the
 * frame, initComon the colour list on it and createStrengInfo the detail panel. A tap on a colour
 * rebuilds only the detail panel; an upgrade goes through buyStarLevel first, then updates the
 * list entry, the panel and the currency bars. The node pointers and the chosen colour are static
 * and belong to one screen at a time: init claims them, and the touch, upgrade and grant handlers
 * check isCurrent before using them.
 */
#include "game/progress/star_upgrade_layer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/app/visual_effects.h"
#include "game/board/star.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/top_coin.h"
#include "game/progress/popup_close_button.h"
#include "game/progress/shortage.h"
#include "game/progress/star_upgrade_purchase.h"

// Plain pointers into the node tree, which do not keep their nodes alive: code that removes one of
// these nodes must replace or clear its pointer before the next use.
sf::Sprite* StrengLayer::m_spriteCommon = nullptr;
sf::Sprite* StrengLayer::m_commonBg = nullptr;
sf::Sprite* StrengLayer::m_spriteBg = nullptr;
sf::Sprite* StrengLayer::m_spriteTip = nullptr;
int StrengLayer::m_clickColor = 0;
// True makes the next createStreng mark colour 0 and open its details; that call then sets it to
// false.
bool StrengLayer::m_isFirstEnter = true;
StrengLayer* StrengLayer::s_owner = nullptr;

namespace {

const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kInk(92, 103, 175);
const sf::Color3B kMagenta(160, 0, 160);
const sf::Color3B kRed(190, 0, 40);
constexpr const char* kMarker = "MainUi/DressUp/candychange_lock.png";
constexpr const char* kFont = "Microsoft Yahei";
constexpr const char* kGrantKey = "StrengLayer::timeDelay";
// Tags of the PK screen's currency bar behind the overlay: its holder, then the bar.
constexpr int kPkHolderTag = 8888;
constexpr int kPkBarTag = 7875;

sf::Label* outlined(const std::string& text, float size) {
    return CLabel::textAddOutline(text.c_str(), kFont, size, kWhite, kInk, 1.0f);
}

// The red hints and the magenta figures: a deep shade of their colour with a white rim, so they
// read on the light panels as well as on the screen's dark background.
sf::Label* coloured(const std::string& text, float size, const sf::Color3B& colour) {
    return CLabel::textAddOutline(text.c_str(), kFont, size, colour, kWhite, 1.0f);
}

std::string levelText(int level) { return "Lv." + std::to_string(level); }

// Pads the number to six characters with one decimal, so 12.5 becomes two spaces and "12.5%". The
// cast matters because %f in a variadic call needs a double, and snprintf cuts the text rather
// than run past the 32 bytes.
std::string bonusText(int level) {
    char text[32];
    std::snprintf(text, sizeof text, "%6.1f%%", static_cast<double>(GAMEDATA::getInstance()->getStarScoreAdd(level)));
    return text;
}

// Places label with its left edge at x on the line y, and returns the x just after it.
float putLeft(sf::Node* parent, sf::Label* label, float x, float y) {
    // With the anchor on the left edge, x is where the text starts: a label 60 wide put at 85
    // returns 145, and the caller adds its own gap before the next piece.
    label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label, 1);
    return x + label->getContentSize().width;
}

sf::Action* bounce() {
    return sf::Sequence::create(sf::EaseBackInOut::create(sf::ScaleTo::create(0.1f, 1.1f)),
                                sf::EaseBackInOut::create(sf::ScaleTo::create(0.1f, 1.0f)));
}

sf::MenuItemImage* captionedButton(const char* normal, const char* pressed, const char* caption,
                                   const sf::MenuItem::Callback& callback) {
    sf::MenuItemImage* button = sf::MenuItemImage::create(normal, pressed, callback);
    if (caption != nullptr) {
        sf::Sprite* word = sf::Sprite::create(caption);
        word->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
        button->addChild(word, 1);
    }
    return button;
}

}  // namespace

// An older screen may be destroyed after a newer one has claimed the statics, so only the owner
// clears them; otherwise the newer screen would lose track of its nodes.
StrengLayer::~StrengLayer() {
    if (s_owner != this) return;
    s_owner = nullptr;
    resetShared();
}

// Forgets the nodes without removing them, since they may belong to an older screen that is still
// in the tree. Setting m_isFirstEnter makes the next list open on colour 0.
void StrengLayer::resetShared() {
    m_spriteCommon = nullptr;
    m_commonBg = nullptr;
    m_spriteBg = nullptr;
    m_spriteTip = nullptr;
    m_clickColor = 0;
    m_isFirstEnter = true;
}

bool StrengLayer::init() {
    if (!sf::Layer::init()) return false;
    // A new screen takes the class-wide pointers over.
    s_owner = this;
    // Must come before the nodes are built: called later it would drop the new pointers, and
    // initComon would return early with m_spriteCommon null.
    resetShared();

    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    const sf::Vec2 centre(visible.width / 2.0f, visible.height / 2.0f);
    sf::Sprite* background = sf::Sprite::create("MainUi/common_bg.jpg");
    background->setPosition(centre);
    addChild(background);

    m_topCoin = TopCoin::create(1);
    if (m_topCoin != nullptr) {
        m_topCoin->setPosition(0.0f, visible.height);
        addChild(m_topCoin, 1000);
    }

    m_spriteCommon = sf::Sprite::create("MainUi/common_popup_bg.png");
    m_spriteCommon->setPosition(centre);
    addChild(m_spriteCommon, 10);
    const sf::Size popup = m_spriteCommon->getContentSize();
    sf::Sprite* title = sf::Sprite::create("MainUi/Streng/candyup_title.png");
    title->setPosition(popup.width / 2.0f, popup.height - 30.0f);
    m_spriteCommon->addChild(title);
    addPopupCloseButton(m_spriteCommon, [this] { close(); });

    initComon();
    return true;
}

// Placement waits until here because the layer has no parent during init. Moving to the world
// origin in the parent's coordinates cancels the parent's offset: under an unscaled parent whose
// origin lies at (100, 50) on screen, the layer goes to (-100, -50).
void StrengLayer::onEnter() {
    sf::Layer::onEnter();
    // The overlay covers the whole screen whatever page it was added to.
    if (sf::Node* parent = getParent()) setPosition(parent->convertToNodeSpace(sf::Vec2(0.0f, 0.0f)));
    // Nothing under the overlay reacts while it is open.
    sf::swallowAllTouches(this);
}

// Replaces the whole list, so it can run again after the grant. The detail panel hangs on
// m_spriteCommon instead and survives the removal; createStreng rebuilds it when m_isFirstEnter is
// set.
void StrengLayer::initComon() {
    if (!isCurrent() || m_spriteCommon == nullptr) return;
    if (m_commonBg != nullptr) {
        m_commonBg->removeFromParent();
        // The marker lived on the old list.
        m_spriteTip = nullptr;
    }
    const sf::Size popup = m_spriteCommon->getContentSize();
    m_commonBg = sf::Sprite::create("MainUi/Streng/candyup_content_bg1.png");
    m_commonBg->setPosition(popup.width / 2.0f, popup.height / 2.0f + 150.0f);
    m_spriteCommon->addChild(m_commonBg);
    createStreng();
}

// Keeps at most one marker by removing the old one first. The position is in holder's coordinates:
// holder is the list itself on the first showing and the tapped icon afterwards.
void StrengLayer::markColour(sf::Node* holder, const sf::Vec2& at) {
    if (m_spriteTip != nullptr) m_spriteTip->removeFromParent();
    m_spriteTip = sf::Sprite::create(kMarker);
    m_spriteTip->setPosition(at);
    holder->addChild(m_spriteTip, 1);
    m_spriteTip->runAction(bounce());
}

void StrengLayer::createStreng() {
    const sf::Size list = m_commonBg->getContentSize();
    const float h = list.height;
    for (int c = 0; c < 5; ++c) {
        sf::Sprite* look = sf::Sprite::create(Star::getDressImage(c));
        // The first icon is centred at 55 and each next one stands a picture width plus 20
        // further: with pictures 50 wide the centres are 55, 125, 195, 265 and 335.
        const float x = static_cast<float>(c) * (look->getContentSize().width + 20.0f) + 55.0f;
        look->setPosition(x, h - 40.0f);
        // The tag is the colour index, which onStarTouchEnded reads back and upgradeOrDressUp
        // searches by. The level labels use 200 to 204, so the two ranges do not meet.
        m_commonBg->addChild(look, 2, c);
        sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](sf::Touch* touch, sf::Event* event) { return onStarTouchBegan(touch, event); };
        listener->onTouchEnded = [this](sf::Touch* touch, sf::Event* event) { onStarTouchEnded(touch, event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, look);

        sf::Label* level = outlined(levelText(starLevelOf(c)), 16.0f);
        level->setPosition(x, h - 80.0f);
        m_commonBg->addChild(level, 1, c + kLevelLabelTag);

        if (c == 0 && m_isFirstEnter) {
            m_isFirstEnter = false;
            markColour(m_commonBg, sf::Vec2(55.0f, h - 40.0f));
            createStrengInfo(0);
        }
    }
    sf::Label* hint = coloured(getWord("streng1"), 16.0f, kRed);
    hint->setPosition(list.width / 2.0f, h - 100.0f);
    m_commonBg->addChild(hint, 1);
}

// The bounding box is in the parent's coordinates, so the touch is converted to the parent's space
// before the test. Returning false leaves the touch unclaimed, with no sound played.
bool StrengLayer::onStarTouchBegan(sf::Touch* touch, sf::Event* event) {
    sf::Node* look = event->getCurrentTarget();
    if (!isCurrent() || look == nullptr || look->getParent() == nullptr) return false;
    if (!look->getBoundingBox().containsPoint(look->getParent()->convertTouchToNodeSpace(touch))) return false;
    Audio::getInstance()->playButton();
    return true;
}

void StrengLayer::onStarTouchEnded(sf::Touch*, sf::Event* event) {
    sf::Node* look = event->getCurrentTarget();
    if (!isCurrent() || look == nullptr) return;
    const int colour = look->getTag();
    if (colour < 0 || colour > 4) return;
    const sf::Size size = look->getContentSize();
    markColour(look, sf::Vec2(size.width / 2.0f, size.height / 2.0f));
    createStrengInfo(colour);
}

// Starts at the next multiple of 5 above level and steps by 5 until the picture differs from the
// one worn. At level 12 it starts at 12 - 2 + 5 = 15; if the colour already wears the look of 15,
// it tries 20, then 25 and 30. From level 25 on it returns empty without a search.
std::string StrengLayer::nextLookImage(int colour, int level) {
    if (level >= 25) return "";
    const std::string wearing = Star::getDressImage(colour);
    for (int value = level - level % 5 + 5; value <= kStarTopLevel; value += 5) {
        const std::string look = Star::getDressUpImage(colour, value);
        if (look != wearing) return look;
    }
    return "";
}

void StrengLayer::createStrengInfo(int colour) {
    if (!isCurrent() || m_spriteCommon == nullptr || colour < 0 || colour > 4) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    m_clickColor = colour;
    // The old panel takes its labels and buttons with it, so everything below is built anew from
    // the record rather than patched.
    if (m_spriteBg != nullptr) m_spriteBg->removeFromParent();
    const sf::Size popup = m_spriteCommon->getContentSize();
    m_spriteBg = sf::Sprite::create("MainUi/Streng/candyup_content_bg2.png");
    m_spriteBg->setPosition(popup.width / 2.0f, popup.height / 2.0f - 83.0f);
    m_spriteCommon->addChild(m_spriteBg);
    sf::Sprite* panel = m_spriteBg;
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;

    const int level = starLevelOf(colour);
    const bool top = level >= kStarTopLevel;
    const int nextLook = level - level % 5 + 5;

    // Now and after the next level.
    sf::Sprite* look = sf::Sprite::create(Star::getDressImage(colour));
    look->setPosition(45.0f, h - 42.0f);
    panel->addChild(look, 1);
    float x = putLeft(panel, outlined(getWord("streng2"), 18.0f), 85.0f, h - 27.0f);
    putLeft(panel, outlined(levelText(level), 18.0f), x + 8.0f, h - 27.0f);
    x = putLeft(panel, outlined(getWord("streng3"), 16.0f), 85.0f, h - 57.0f);
    putLeft(panel, outlined(bonusText(level), 16.0f), x + 2.0f, h - 57.0f);
    if (!top) {
        // At the top there is no next state for the arrow to point at.
        sf::Sprite* arrow = sf::Sprite::create("MainUi/Streng/arrow.png");
        arrow->setPosition(w / 2.0f + 30.0f, h - 42.0f);
        panel->addChild(arrow, 1);
        putLeft(panel, outlined(levelText(level + 1), 18.0f), w / 2.0f + 70.0f, h - 27.0f);
        putLeft(panel, outlined(bonusText(level + 1), 16.0f), w / 2.0f + 62.0f, h - 57.0f);
    }
    sf::Sprite* line = sf::Sprite::create("MainUi/Streng/dividingLine.png");
    line->setPosition(w / 2.0f, h - 82.0f);
    panel->addChild(line, 1);

    // The next look and what it scores.
    if (!top) {
        x = putLeft(panel, outlined(getWord("streng4"), 16.0f), 20.0f, h - 107.0f);
        // Levels still to go to the next multiple of 5: 3 at level 12, and 5 rather than 0 at
        // level 15.
        putLeft(panel, coloured(std::to_string(5 - level % 5), 18.0f, kMagenta), x + 6.0f, h - 107.0f);
    }
    // Empty from level 25 on, so levels 25 to 29 show "Max" for the look while the level itself
    // can still rise.
    const std::string upcomingLook = nextLookImage(colour, level);
    if (!upcomingLook.empty()) {
        sf::Sprite* upcoming = sf::Sprite::create(upcomingLook);
        upcoming->setPosition(w - 50.0f, h - 135.0f);
        panel->addChild(upcoming, 1);
    } else {
        sf::Label* max = coloured("Max", 24.0f, kMagenta);
        max->setPosition(w - 50.0f, h - 135.0f);
        panel->addChild(max, 1);
    }
    x = putLeft(panel, outlined(getWord("streng5"), 16.0f), 20.0f, h - 134.0f);
    x = putLeft(panel, coloured(std::to_string(data->getStarUpScore(level)), 18.0f, kMagenta), x + 6.0f, h - 134.0f);
    putLeft(panel, outlined(getWord("streng6"), 16.0f), x + 6.0f, h - 134.0f);
    if (!top) {
        const int row = std::min(nextLook, kStarTopLevel);
        x = putLeft(panel, outlined(getWord("streng7"), 16.0f), 20.0f, h - 161.0f);
        x = putLeft(panel, coloured(std::to_string(data->getStarUpScore(row)), 18.0f, kMagenta), x + 6.0f, h - 161.0f);
        putLeft(panel, outlined(getWord("streng8"), 16.0f), x + 6.0f, h - 161.0f);
    }

    // Price, upgrade, and everything at once.
    const float priceY = 105.0f;
    // At level 30 the price lookups are skipped, as they ask for level + 1 and no level 31 exists.
    if (top) {
        sf::Label* max = coloured("Max", 24.0f, kMagenta);
        max->setPosition(110.0f, priceY);
        panel->addChild(max, 1);
    } else {
        sf::Sprite* plate = sf::Sprite::create("MainUi/Streng/coin_bg.png");
        plate->setPosition(110.0f, priceY);
        panel->addChild(plate, 1);
        const sf::Size box = plate->getContentSize();
        // Type 1 is diamonds here and in buyStarLevel; the two must agree, or the icon would name
        // the wrong currency.
        sf::Sprite* icon = sf::Sprite::create(data->getStarUpType(level + 1) == 1 ? "MainUi/game_diamond.png"
                                                                                  : "MainUi/game_coin.png");
        icon->setPosition(22.0f, box.height / 2.0f);
        plate->addChild(icon);
        sf::LabelAtlas* price =
            sf::LabelAtlas::create(std::to_string(data->getStarUpNum(level + 1)), "fonts/common_num_1.png", 16, 18, '0');
        price->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
        price->setPosition(box.width / 2.0f + 12.0f, box.height / 2.0f);
        plate->addChild(price);
    }
    // A step onto a multiple of 5 is captioned as a new look: from levels 4, 9, 14, 19 and 24.
    // Level 29 is left out, in line with nextLookImage, which offers no look from 25 on.
    const bool newLook = (level + 1) % 5 == 0 && level < 29;
    sf::MenuItemImage* upgrade =
        captionedButton("MainUi/Streng/candyup_upgrade_normal_btn.png", "MainUi/Streng/candyup_upgrade_click_btn.png",
                        newLook ? "MainUi/Streng/dress_up.png" : "MainUi/Streng/level_up.png",
                        [this](sf::Ref*) { upgradeOrDressUp(); });
    upgrade->setPosition(w - 110.0f, priceY);
    sf::MenuItemImage* everything = captionedButton("MainUi/Streng/manji.png", "MainUi/Streng/manji_dianji.png", nullptr,
                                                    [this](sf::Ref*) { refreshCommon(); });
    everything->setPosition(w / 2.0f, 32.0f);
    sf::Menu* menu = sf::Menu::create(upgrade, everything);
    menu->setPosition(0.0f, 0.0f);
    panel->addChild(menu, 2);
    sf::Label* everyWord = coloured(getWord("streng10"), 15.0f, kRed);
    // Clear of the button's top edge, so the words read as its caption rather than its rim.
    everyWord->setPosition(w / 2.0f, 72.0f);
    panel->addChild(everyWord, 2);
}

// buyStarLevel does the checks and the payment, and this method shows its outcome. Every outcome
// but Upgraded returns from the switch, since nothing was paid and the list and panel still hold.
void StrengLayer::upgradeOrDressUp() {
    Audio::getInstance()->playButton();
    if (!isCurrent()) return;
    const int colour = m_clickColor;
    switch (buyStarLevel(colour)) {
        case UpgradeOutcome::AtTop: showTextFloat(getWord("streng9").c_str(), this, 4); return;
        case UpgradeOutcome::ShortOfDiamonds: showShortageAndStore(this, m_topCoin, Currency::Diamond); return;
        case UpgradeOutcome::ShortOfCoins: showShortageAndStore(this, m_topCoin, Currency::Coin); return;
        case UpgradeOutcome::NotForSale: return;
        case UpgradeOutcome::Upgraded: break;
    }
    Audio::getInstance()->playStreng();
    showTextFloat("+1", this, 4);
    if (m_topCoin != nullptr) m_topCoin->refreshCoin();
    if (m_commonBg != nullptr) {
        // The icon gets a new texture instead of being replaced, which keeps its touch listener
        // and the marker that may be its child.
        if (auto* look = dynamic_cast<sf::Sprite*>(m_commonBg->getChildByTag(colour))) {
            look->setTexture(Star::getDressImage(colour));
        }
        // The label is replaced, not rewritten, so its place is read before the old one goes.
        sf::Vec2 at(0.0f, 0.0f);
        if (sf::Node* old = m_commonBg->getChildByTag(colour + kLevelLabelTag)) {
            at = old->getPosition();
            old->removeFromParent();
        }
        sf::Label* level = outlined(levelText(starLevelOf(colour)), 16.0f);
        level->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
        level->setPosition(at);
        m_commonBg->addChild(level, 1, colour + kLevelLabelTag);
    }
    createStrengInfo(colour);
    refreshPkBar();
}

// The overlay can lie over the PK screen, whose own bar would keep showing the old balance. The
// search goes two levels below the running scene's children at most, and skips m_topCoin because
// upgradeOrDressUp has already refreshed it.
void StrengLayer::refreshPkBar() {
    if (GAMEDATA::getInstance()->m_gameMode != GameMode::Pk) return;
    sf::Scene* scene = sf::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    for (sf::Node* layer : scene->getChildren()) {
        sf::Node* holder = layer->getChildByTag(kPkHolderTag);
        auto* bar = holder != nullptr ? dynamic_cast<TopCoin*>(holder->getChildByTag(kPkBarTag)) : nullptr;
        if (bar != nullptr && bar != m_topCoin) bar->refreshCoin();
    }
}

void StrengLayer::refreshCommon() {
    Audio::getInstance()->playButton();
    scheduleOnce([this](float dt) { timeDelay(dt); }, 0.3f, kGrantKey);
}

// A newer screen may have claimed the statics during the 0.3 s wait, and then nothing is granted.
void StrengLayer::timeDelay(float) {
    if (!isCurrent()) return;
    // 5 lies just past the colour indices 0 to 4 and stands for all of them.
    GAMEDATA::getInstance()->setStarLevel(5, kStarTopLevel);
    // Makes createStreng return the marker and the details to colour 0; without it the detail
    // panel would keep showing the level from before the grant.
    m_isFirstEnter = true;
    initComon();
}

void StrengLayer::close() { removeFromParent(); }
