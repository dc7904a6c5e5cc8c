/*
 * Builds the leaderboard page from a table of three bottom-bar buttons and hosts one replaceable
 * popup. The screens come from factories in HubScreens: init looks at them once to decide which
 * buttons react, and the open methods look again when they run. Opened screens go through one
 * helper, which puts them all at the same z order over the page. init makes no popup; that takes a
 * call to enterRankLayer.
 */
#include "game/app/overlay.h"
#include "game/rank/rank_main_layer.h"

#include "engine/core/director.h"
#include "engine/render/sprite.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/top_coin.h"
#include "game/rank/rank_layer.h"
#include "game/rank/sprite_button.h"

bool RankMainLayer::init() {
    if (!sf::Layer::init()) return false;
    const float centre = sf::Director::getInstance()->getVisibleSize().width / 2.0f;
    const HubScreens& screens = HubScreens::get();

    struct Button {
        const char* picture;
        float x;
        bool available;
        void (RankMainLayer::*open)();
        sf::Sprite** slot;
    };
    // The x values are offsets from the middle of the visible width: at a width of 480 the task
    // button sits at 240 - 120 = 120.
    const Button buttons[] = {
        {"MainUi/system_intensify_btn.png", -38.0f, static_cast<bool>(screens.starUpgrade), &RankMainLayer::openUpgrade,
         &m_upgradeButton},
        {"MainUi/system_change_btn.png", 40.0f, static_cast<bool>(screens.starDress), &RankMainLayer::openDress,
         &m_dressButton},
        {"MainUi/system_task_btn.png", -120.0f, static_cast<bool>(screens.tasks), &RankMainLayer::openTasks,
         &m_taskButton},
    };
    for (const Button& b : buttons) {
        sf::Sprite* sprite = sf::Sprite::create(b.picture);
        sprite->setPosition(centre + b.x, 45.0f);
        spritebutton::fitBottomBarTouch(sprite);
        addChild(sprite);
        if (b.available) {
            spritebutton::attach(sprite, [this, open = b.open]() { (this->*open)(); });
        } else {
            // A dimmed button is still added and stored in its slot, so its getter returns the
            // sprite either way.
            spritebutton::showDisabled(sprite);
        }
        *b.slot = sprite;
    }
    return true;
}

// The pointer is cleared as soon as the old popup is removed, so a failed create leaves null here,
// not a dangling pointer.
void RankMainLayer::enterRankLayer() {
    if (m_rankLayer != nullptr) {
        m_rankLayer->removeFromParentAndCleanup(true);
        m_rankLayer = nullptr;
    }
    m_rankLayer = RankLayer::create();
    if (m_rankLayer != nullptr) addChild(m_rankLayer);
}

TopCoin* RankMainLayer::getBar() const { return dynamic_cast<TopCoin*>(getChildByTag(kBarTag)); }

void RankMainLayer::addScreen(sf::Node* screen) {
    openOverlay(this, screen, kScreenZ);
}

void RankMainLayer::openUpgrade() {
    if (HubScreens::get().starUpgrade) addScreen(HubScreens::get().starUpgrade());
}

void RankMainLayer::openDress() {
    if (HubScreens::get().starDress) addScreen(HubScreens::get().starDress());
}

void RankMainLayer::openTasks() {
    if (HubScreens::get().tasks) addScreen(HubScreens::get().tasks(getBar()));
}
