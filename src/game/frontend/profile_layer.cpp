/*
 * Builds the profile pop-up: a dimmed background, a panel with the player's picture, name, level,
 * experience and scores, and buttons that lead on to other pop-ups. create() runs initWithHub(),
 * which reads GAMEDATA once and lays out the nodes, so figures that change later do not show until
 * the profile is opened again. The picture is the exception, since setNewHead() swaps its texture
 * in place. The AvatarView passed in is stored and handed on to the avatar chooser together with
 * this layer.
 */
#include "game/frontend/profile_layer.h"

#include <algorithm>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/app/overlay.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/avatar_layer.h"
#include "game/frontend/stats_layer.h"
#include "game/frontend/word_button.h"

namespace {

// Least height, in layout units, of the touch strip given to the slim modify button in
// initWithHub().
constexpr float kMinTouch = 44.0f;

sf::Label* outlined(const std::string& text, const char* font = "Arial") {
    return CLabel::textAddOutline(text.c_str(), font, 24.0f, sf::Color3B(255, 255, 255), sf::Color3B(92, 103, 175),
                                  1.0f);
}

// What the panel shows for one game mode. The icon points to a string literal, so nobody has to
// free it.
struct ModeFigures {
    int best;
    int weekly;
    const char* icon;
};

// Chooses by the current mode; a mode other than Classic or Time falls to the default branch and
// gets the level figures, so a new mode needs its own case to show its own scores.
ModeFigures figuresOf(GameMode mode) {
    GAMEDATA* data = GAMEDATA::getInstance();
    switch (mode) {
        case GameMode::Classic:
            return {data->getClassicHighest(), data->getClassicWeekHighest(),
                    "MainUi/HeadUi/menu_btn_classicmode_normal.png"};
        case GameMode::Time:
            return {data->getTimeHighest(), data->getTimeWeekHighest(), "MainUi/HeadUi/menu_btn_timemode_normal.png"};
        default:
            return {data->getHistoryScore(), data->getLevelWeekHighest(), "MainUi/HeadUi/menu_btn_levelmode_normal.png"};
    }
}

// A caption and its figure on one line, the figure 2 units after the caption.
void scoreLine(sf::Node* parent, const std::string& caption, int figure, float x, float y) {
    sf::Label* text = outlined(caption, "Microsoft Yahei");
    text->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    text->setPosition(x, y);
    parent->addChild(text);
    sf::Label* value = outlined(std::to_string(figure), "Microsoft Yahei");
    value->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    // The left-middle anchors let the figure start right where the caption ends, whatever the
    // language: a caption 60 wide placed at x = 100 puts the figure at 162. The width is that of
    // the front text, without the outline.
    value->setPosition(x + text->getContentSize().width + 2.0f, y);
    parent->addChild(value);
}

}  // namespace

// Returns null if initialisation fails. Otherwise the layer is autoreleased, so the caller must
// add it to a parent or retain it before the pool is drained.
InfoLayer* InfoLayer::create(AvatarView* hub) {
    auto* layer = new InfoLayer();
    if (!layer->initWithHub(hub)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Measures progress inside the current level, not total experience. If the table gives 200 for
// level 3 and 500 for level 4, a level 3 player with 350 points gets 100 * (350 - 200) / (500 -
// 200) = 50.
InfoLayer::ExpShare InfoLayer::expShare(int level, int exp) {
    // Checked before the table is read, so no entry beyond kTopLevel is asked for. Only this
    // branch sets max, which makes the bar's text "MAX" instead of a percentage.
    if (level >= kTopLevel) return {100.0f, true};
    GAMEDATA* data = GAMEDATA::getInstance();
    // A damaged level below 1 counts as level 1, which measures from 0.
    const int lv = std::max(level, 1);
    const int start = lv == 1 ? 0 : data->getExpByLv(lv);
    const int needed = data->getExpByLv(lv + 1) - start;
    // A table that has nothing more to gain shows a full bar rather than dividing by zero.
    if (needed <= 0) return {100.0f, false};
    const float share = 100.0f * static_cast<float>(exp - start) / static_cast<float>(needed);
    // Experience and level are stored separately and may disagree: points below the level's start
    // would give a negative share, points past the next level more than 100. Both are held to the
    // ends of the bar.
    return {std::clamp(share, 0.0f, 100.0f), false};
}

bool InfoLayer::initWithHub(AvatarView* hub) {
    if (!TBaseLayer::init()) return false;
    m_mainLayer = hub;
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();

    // The negative z draws the dimming layer behind the panel, which is added at z 0.
    addChild(sf::LayerColor::create(sf::Color4B(0, 0, 0, 150)), -1);
    sf::Sprite* panel = sf::Sprite::create("MainUi/HeadUi/head_info_bg.png");
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(panel);
    const sf::Size pw = panel->getContentSize();
    sf::Sprite* title = sf::Sprite::create("MainUi/HeadUi/personal_title.png");
    title->setPosition(pw.width / 2.0f, pw.height - 30.0f);
    panel->addChild(title);
    sf::Sprite* content = sf::Sprite::create("MainUi/HeadUi/personal_content.png");
    content->setPosition(pw.width / 2.0f, pw.height / 2.0f - 15.0f);
    panel->addChild(content);
    // Two coordinate systems follow: children of the content sprite are placed by cw, children of
    // the panel by pw. Moving a node from one parent to the other means recomputing its position.
    const sf::Size cw = content->getContentSize();

    const ModeFigures figures = figuresOf(data->m_gameMode);

    sf::Sprite* levelBg = sf::Sprite::create("MainUi/HeadUi/level_bg.png");
    levelBg->setPosition(cw.width / 2.0f - 50.0f, cw.height / 2.0f + 10.0f);
    content->addChild(levelBg);
    sf::Label* level = outlined("LV." + std::to_string(data->getPersonLv()));
    level->setPosition(levelBg->getContentSize().width / 2.0f, levelBg->getContentSize().height / 2.0f);
    levelBg->addChild(level);

    scoreLine(content, getWord("heighest"), figures.best, cw.width / 2.0f - 90.0f, cw.height / 2.0f - 55.0f);
    scoreLine(content, getWord("weekHeighest"), figures.weekly, cw.width / 2.0f - 90.0f, cw.height / 2.0f - 85.0f);

    sf::Sprite* modeIcon = sf::Sprite::create(figures.icon);
    modeIcon->setPosition(42.0f, pw.height - 50.0f);
    panel->addChild(modeIcon);

    // Must come before expShare() below, or the first opening would draw the bar from the old
    // experience value. The flag is then 1, so later openings leave the experience alone.
    if (data->getFirstExp() == 0) {
        // Experience starts from 0 once, and both keys change together.
        auto first = data->batch();
        data->setExp(0);
        data->setFirstExp(1);
    }
    sf::Sprite* expBg = sf::Sprite::create("MainUi/HeadUi/exp_bg.png");
    expBg->setPosition(cw.width / 2.0f + 70.0f, cw.height / 2.0f + 10.0f);
    content->addChild(expBg);
    const sf::Size frame = expBg->getContentSize();
    m_expBar = sf::ProgressTimer::create(sf::Sprite::create("MainUi/HeadUi/exp.png"));
    if (m_expBar != nullptr) {
        m_expBar->setType(sf::ProgressTimer::Type::BAR);
        // Midpoint at the left edge and a change rate of 1 across and 0 up make the bar grow from
        // left to right at full height.
        m_expBar->setMidpoint(sf::Vec2(0.0f, 0.5f));
        m_expBar->setBarChangeRate(sf::Vec2(1.0f, 0.0f));
        m_expBar->setPercentage(0.0f);
        m_expBar->setPosition(frame.width / 2.0f, frame.height / 2.0f);
        expBg->addChild(m_expBar);
    }
    const ExpShare share = expShare(data->getPersonLv(), data->getExp());
    std::string shareText = "MAX";
    if (share.max) {
        if (m_expBar != nullptr) m_expBar->setPercentage(100.0f);
    } else {
        // The bar fills from empty in 0.2 seconds, while the text shows the final value at once.
        // The cast cuts the fraction off, so 99.9 reads "99%" and a level that is not finished
        // does not read as 100%.
        if (m_expBar != nullptr) m_expBar->runAction(sf::ProgressFromTo::create(0.2f, 0.0f, share.percent));
        shareText = std::to_string(static_cast<int>(share.percent)) + "%";
    }
    sf::Label* shareLabel = outlined(shareText);
    shareLabel->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    // z 1 keeps the text in front of the bar, which sits at z 0 in the same frame.
    expBg->addChild(shareLabel, 1);

    m_head = sf::Sprite::create(avatarPicture(data->getHead()));
    m_head->setPosition(m_head->getContentSize().width - 15.0f, cw.height - 40.0f);
    content->addChild(m_head);

    sf::Sprite* nameBox = sf::Sprite::create("MainUi/HeadUi/green_edit.png");
    nameBox->setPosition(cw.width / 2.0f, cw.height / 2.0f + 80.0f);
    content->addChild(nameBox);
    sf::Label* name = outlined(data->getPlayerName());
    name->setPosition(nameBox->getContentSize().width / 2.0f, nameBox->getContentSize().height / 2.0f);
    nameBox->addChild(name);

    sf::MenuItemImage* modify =
        sf::MenuItemImage::create("MainUi/HeadUi/personal_modify_btn_normal.png",
                                  "MainUi/HeadUi/personal_modify_btn_click.png", [this](sf::Ref*) { openChooser(); });
    sf::Sprite* modifyWord = sf::Sprite::create("MainUi/HeadUi/modify_word.png");
    modifyWord->setPosition(modify->getContentSize().width / 2.0f, modify->getContentSize().height / 2.0f);
    modify->addChild(modifyWord, 1);
    modify->setPosition(m_head->getContentSize().width - 18.0f, cw.height - 110.0f);
    // The slim button clears the name box above it; it still takes touches over a finger's height.
    const sf::Size modifySize = modify->getContentSize();
    // The strip is centred on the button in the button's own coordinates. For a button 30 high it
    // starts at (30 - 44) / 2 = -7 and ends at 37, so it reaches 7 units past each edge.
    modify->setTouchArea(sf::Rect(0.0f, (modifySize.height - kMinTouch) / 2.0f, modifySize.width, kMinTouch));
    sf::Menu* modifyMenu = sf::Menu::create(modify);
    // With the menu at the origin, the item's position counts directly in the content sprite's
    // coordinates. The other menus here do the same for the panel.
    modifyMenu->setPosition(0.0f, 0.0f);
    content->addChild(modifyMenu);

    sf::MenuItemImage* closeButton =
        sf::MenuItemImage::create("MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png",
                                  [this](sf::Ref*) {
                                      Audio::getInstance()->playButton();
                                      // Kept as the last step, because removal drops the parent's
                                      // reference and may destroy this layer.
                                      removeFromParentAndCleanup(true);
                                  });
    closeButton->setPosition(pw.width - 20.0f, 20.0f);
    sf::Menu* closeMenu = sf::Menu::create(closeButton);
    closeMenu->setPosition(0.0f, 0.0f);
    panel->addChild(closeMenu);

    // On the panel's lower edge, clear of the close button, like the chooser's save button.
    sf::MenuItemSprite* statsButton = wordButton("MainUi/HeadUi/stats_btn_normal.png", "MainUi/HeadUi/stats_btn_click.png",
                                                 getWord("statsButton"), 20, [this](sf::Ref*) { openStats(); });
    statsButton->setName("statsButton");
    statsButton->setPosition(pw.width / 2.0f, 22.0f);
    sf::Menu* statsMenu = sf::Menu::create(statsButton);
    statsMenu->setPosition(0.0f, 0.0f);
    panel->addChild(statsMenu);
    return true;
}

// The base call comes first and switches the keyboard on, which the back key depends on; then the
// layer takes the touches so that they do not reach what lies below.
void InfoLayer::onEnter() {
    TBaseLayer::onEnter();
    sf::swallowAllTouches(this);
}

// Passes two views: the one this profile was opened with, which may be null, and the profile
// itself, whose setNewHead() renews the picture shown here.
void InfoLayer::openChooser() {
    Audio::getInstance()->playButton();
    openOverlay(this, HeadLayer::create(m_mainLayer, this), kPopupZ);
}

void InfoLayer::openStats() {
    Audio::getInstance()->playButton();
    openOverlay(this, StatsLayer::create(), kPopupZ);
}

void InfoLayer::setNewHead(int n) {
    if (m_head != nullptr) m_head->setTexture(avatarPicture(n));
}
