// The level board's failure dialog: the level is not passed, a three-second countdown ends the
// game unless the player passes on to the next level or closes the dialog first.

#include <string>

#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/board/level_flow.h"
#include "game/board/star_matrix.h"
#include "game/data/game_data.h"

namespace {

// One key names the timer for schedule and unschedule alike, so the countdown and both buttons
// stop the same one.
constexpr const char* kCountdownKey = "updateTime";
constexpr const char* kTipDir = "Game/chuangguanshibai/";

std::string tipImage(const char* name) { return std::string(kTipDir) + name; }

}  // namespace

// Builds the dialog as one tree: the dimming layer on the board, the panel on that layer, the
// clock on the panel and the digit on the clock. Removing the dimming layer therefore takes
// everything with it.
void StarMatrix::showFailTip() {
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    auto* dim = sf::LayerColor::create(sf::Color4B(0, 0, 0, 125));
    m_tipLayer = dim;
    addChild(dim, 100);
    // Nothing under the dialog may be touched while it is shown.
    sf::swallowAllTouches(dim);

    m_tipBg = sf::Sprite::create(tipImage("diban.png"));
    m_tipBg->setAnchorPoint(sf::Vec2(0.0f, 0.0f));
    // The anchor is the lower-left corner, so a view 800 wide puts the panel's left edge at 200.
    // The positions below are measured from that corner, not from the screen.
    m_tipBg->setPosition(visible.width / 2.0f - 200.0f, visible.height / 2.0f - 160.0f);
    dim->addChild(m_tipBg, 101);
    const sf::Size panel = m_tipBg->getContentSize();
    const float w = panel.width;
    const float h = panel.height;
    auto place = [this](const std::string& file, float x, float y) {
        sf::Sprite* sprite = sf::Sprite::create(file);
        sprite->setAnchorPoint(sf::Vec2(0.0f, 0.0f));
        sprite->setPosition(x, y);
        m_tipBg->addChild(sprite, 101);
        return sprite;
    };
    place(tipImage("biaotou.png"), w / 2.0f - 170.0f, h - 80.0f);
    m_tipClock = place(tipImage("shizhong.png"), w / 2.0f - 80.0f, h / 2.0f - 30.0f);
    place(tipImage("daojishi.png"), w / 2.0f - 60.0f, h / 2.0f + 60.0f);
    place(tipImage("wenzi.png"), w / 2.0f - 160.0f, 110.0f);
    // Must be null here, because showDigit first removes whatever this points to.
    m_tipNum = nullptr;
    showDigit("3.png");

    auto* pass = sf::MenuItemImage::create(tipImage("guoguan.png"), tipImage("guoguan_dianji.png"),
                                           [this](sf::Ref*) { onPassButton(); });
    auto* passMenu = sf::Menu::create(pass);
    passMenu->setPosition(w / 2.0f, 70.0f);
    m_tipBg->addChild(passMenu);
    auto* close = sf::MenuItemImage::create(tipImage("guanbi.png"), tipImage("guanbi_dianji.png"),
                                            [this](sf::Ref*) { onCloseButton(); });
    auto* closeMenu = sf::Menu::create(close);
    closeMenu->setPosition(w - 40.0f, 40.0f);
    m_tipBg->addChild(closeMenu);

    // The flag is static and onPassButton leaves it true, so without this reset the next dialog's
    // countdown would stop at its first tick.
    m_isStopUptime = false;
    m_countDown = 3;
    // The first tick comes after one second: 3 shows at once, 2 after one second, 1 after two, and
    // the game ends after three.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kCountdownKey);
}

void StarMatrix::showDigit(const char* file) {
    if (m_tipNum != nullptr) {
        m_tipNum->removeFromParentAndCleanup(true);
    }
    const sf::Size clock = m_tipClock->getContentSize();
    m_tipNum = sf::Sprite::create(tipImage(file));
    m_tipNum->setAnchorPoint(sf::Vec2(0.0f, 0.0f));
    m_tipNum->setPosition(clock.width / 2.0f - 20.0f, clock.height / 2.0f - 30.0f);
    m_tipClock->addChild(m_tipNum, 101);
}

void StarMatrix::updateTime(float) {
    if (m_isStopUptime) {
        unschedule(kCountdownKey);
        return;
    }
    --m_countDown;
    if (m_countDown == 2) {
        showDigit("2.png");
    } else if (m_countDown == 1) {
        showDigit("1.png");
    } else if (m_countDown <= 0) {
        unschedule(kCountdownKey);
        finishGame();
    }
}

void StarMatrix::onPassButton() {
    // The timer stops before any check, so no later tick can end the game once the player has
    // chosen.
    unschedule(kCountdownKey);
    if (m_tipBg == nullptr || m_gameOverSent) {
        return;
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    // At the table's last row there is no next level: the pass acts as close.
    if (!board::passMayAdvance(data->m_curLevel, data->getCheckPointTotal())) {
        onCloseButton();
        return;
    }
    closeTip();
    m_isStopUptime = true;
    // The level goes up before gotoNextLevel, so that call already finds the new number: passing
    // level 7 stores 8 first.
    data->setCurLevel(data->m_curLevel + 1);
    m_layer->gotoNextLevel();
}

void StarMatrix::onCloseButton() {
    unschedule(kCountdownKey);
    if (m_tipBg == nullptr) {
        return;
    }
    closeTip();
    finishGame();
}

// The dimming layer's pointer is shared by all boards, so the parent check lets a board remove
// only its own dialog. The other pointers are cleared either way, and a null m_tipBg makes later
// button calls return early.
void StarMatrix::closeTip() {
    if (m_tipLayer != nullptr && m_tipLayer->getParent() == this) {
        m_tipLayer->removeFromParentAndCleanup(true);
        m_tipLayer = nullptr;
    }
    m_tipBg = nullptr;
    m_tipClock = nullptr;
    m_tipNum = nullptr;
}
