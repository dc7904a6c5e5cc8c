// The end of a time or PK game: the time-up offer and its two grants, the end sequence when no
// offer is taken, the time-up animation and the hand-off to the settlement.

#include <cstdio>
#include <utility>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/md_animation.h"
#include "game/app/overlay.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "game/frontend/main_menu_scene.h"
#include "game/play/game_time_layer.h"
#include "game/play/play_handoff.h"
#include "game/play/scene_pause.h"

namespace {

constexpr const char* kMeterKey = "updateBombPercent";
constexpr const char* kClockKey = "updateTime";

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

// A function-local static is built on first use, so a builder can be set at any point of start-up;
// returning a reference lets the setter and goToSettlement share the one object.
std::function<sf::Node*()>& pkSettlement() {
    static std::function<sf::Node*()> builder;
    return builder;
}

sf::MenuItemImage* offerButton(const char* normal, const char* pressed, const char* name, float x, float y,
                               const sf::MenuItem::Callback& callback, sf::Node* parent) {
    auto* item = sf::MenuItemImage::create(normal, pressed, callback);
    item->setName(name);
    auto* menu = sf::Menu::create(item);
    menu->setPosition(x, y);
    parent->addChild(menu, 2);
    return item;
}

sf::Sprite* placed(sf::Node* parent, const char* picture, float x, float y, const char* name) {
    sf::Sprite* sprite = sf::Sprite::create(picture);
    sprite->setName(name);
    sprite->setPosition(x, y);
    parent->addChild(sprite, 1);
    return sprite;
}

}  // namespace

// A later call replaces the earlier builder, and an empty function brings back the title-menu
// ending.
void GameTimeLayer::setPkSettlement(std::function<sf::Node*()> builder) { pkSettlement() = std::move(builder); }

// ---- The time-up offer --------------------------------------------------------------------

void GameTimeLayer::getSuperBomb() {
    // A second call while the offer is open would overwrite m_ownTipLayer, and closeOffer could
    // then remove only the newer layer.
    if (m_offerOpen || m_gameOverSent) return;
    m_offerOpen = true;
    const sf::Size visible = visibleSize();
    m_ownTipLayer = sf::LayerColor::create(sf::Color4B(0, 0, 0, 125));
    m_ownTipLayer->setName("offerLayer");
    m_tipLayer = m_ownTipLayer;
    openOverlay(this, m_ownTipLayer, kPopupZ);
    sf::swallowAllTouches(m_ownTipLayer);

    sf::Sprite* panel = placed(m_ownTipLayer, "Game/over_bg.png", visible.width / 2.0f, visible.height / 2.0f, "offerPanel");
    const sf::Size box = panel->getContentSize();
    const float mid = box.width / 2.0f;
    offerButton("Game/over_btn_use_normal.png", "Game/over_btn_use_click.png", "offerSuperBombs", mid - 100.0f, 50.0f,
                [this](sf::Ref*) { buyPackageSuccess(kOfferSuperBombs); }, panel);
    placed(panel, "Game/game_timemode_storeup_candy.png", mid - 20.0f, 280.0f, "offerCandy");
    placed(panel, "Game/x5.png", mid + 30.0f, 280.0f, "offerTimes");
    offerButton("Game/yanshi.png", "Game/yanshi_dianji.png", "offerTime", mid + 100.0f, 50.0f,
                [this](sf::Ref*) { buyPackageSuccess(kOfferTime); }, panel);
    offerButton("MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png", "offerClose", box.width,
                box.height, [this](sf::Ref*) { checkHowSuperBomb(); }, panel);

    sf::Sprite* timer = placed(panel, "Game/over_timer_bg.png", mid + 30.0f, 135.0f, "offerTimer");
    const sf::Size frame = timer->getContentSize();
    m_offerBar = sf::ProgressTimer::create(sf::Sprite::create("Game/over_timer_bar.png"));
    m_offerBar->setName("offerBar");
    m_offerBar->setType(sf::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change only in x, the bar empties from right to left:
    // at 40 percent the left 40 percent of the picture still shows.
    m_offerBar->setMidpoint(sf::Vec2(0.0f, 0.5f));
    m_offerBar->setBarChangeRate(sf::Vec2(1.0f, 0.0f));
    m_offerBar->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    m_offerBar->setPercentage(100.0f);
    timer->addChild(m_offerBar, 1);
    // The countdown runs evenly for 5 s, so 2 s in the bar shows 60 percent; at zero it declines
    // the offer just as the close button does. The actions belong to the bar, so removing the tip
    // layer with cleanup ends them too.
    m_offerBar->runAction(sf::Sequence::create(sf::ProgressFromTo::create(5.0f, 100.0f, 0.0f),
                                               sf::CallFunc::create([this] { checkHowSuperBomb(); })));
    placed(panel, "Game/timemode_item_time.png", mid - 105.0f, 135.0f, "offerClock");
}

bool GameTimeLayer::closeOffer() {
    if (!m_offerOpen) return false;
    m_offerOpen = false;
    // The bar is a descendant of the tip layer and goes with it, so the pointer must not outlive
    // the removal below.
    m_offerBar = nullptr;
    if (m_ownTipLayer != nullptr) {
        m_ownTipLayer->removeFromParentAndCleanup(true);
        if (m_tipLayer == m_ownTipLayer) m_tipLayer = nullptr;
        m_ownTipLayer = nullptr;
    }
    return true;
}

void GameTimeLayer::buyPackageSuccess(int offer) {
    // An unknown offer is refused before closeOffer, so it leaves the offer open and its countdown
    // running.
    if (offer != kOfferTime && offer != kOfferSuperBombs) return;
    if (!closeOffer()) return;
    Audio::getInstance()->playButton();
    if (offer == kOfferTime) {
        m_gameTimes = kFullClock;
        if (m_ownProgressBar != nullptr) {
            // A bar action still running would overwrite the refilled value on its next step.
            m_ownProgressBar->stopAllActions();
            // The full clock is 100 ticks, so the tick count serves as the percentage unchanged.
            m_ownProgressBar->setPercentage(kFullClock);
            const sf::Size bar = m_ownProgressBar->getContentSize();
            showAddedTime(25, m_ownProgressBar, sf::Vec2(bar.width / 2.0f, -40.0f));
        }
        m_isYanShi = true;
        return;
    }
    if (m_ownMatrix != nullptr) {
        m_ownMatrix->refreshPropType();
        m_ownMatrix->createLastSuperBomb(5);
    } else {
        gotoGameOver();
    }
}

// The close button and the countdown both end here, and closeOffer lets only the first through.
// With a board the next step is left to it; without one the game ends at once.
void GameTimeLayer::checkHowSuperBomb() {
    if (!closeOffer()) return;
    if (m_ownMatrix != nullptr) {
        m_ownMatrix->checkSuperBomb();
    } else {
        gotoGameOver();
    }
}

// ---- Game over and hand-off ---------------------------------------------------------------

void GameTimeLayer::gotoGameOver() {
    // The board's end sequence and any other path end the game once.
    if (m_gameOverSent) return;
    // Set first, since it also stops getSuperBomb and puaseCallBack from acting during the end
    // animation.
    m_gameOverSent = true;
    // All input stops: the board, the strip, the pause button.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    unschedule(kMeterKey);
    unschedule(kClockKey);
    Audio::getInstance()->playTimeOver();

    const sf::Size visible = visibleSize();
    sf::Sprite* text = sf::Sprite::create("Game/game_timemode_timeup_txt.png");
    text->setName("timeUpText");
    text->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    // The anchor is the left edge, so half the text's width is taken off to centre it: a 480 wide
    // screen and a 200 wide text give 240 - 100 = 140. The later shrink therefore closes towards
    // that left edge.
    text->setPosition(visible.width / 2.0f - text->getContentSize().width / 2.0f, visible.height / 2.0f);
    text->setVisible(false);
    text->setOpacity(0);
    addChild(text, 1000);
    // The hand-off hangs on this sequence and comes after 0.2 + 1.0 + 0.2 + 0.5 = 1.9 s; removing
    // the text sooner would leave the game without a settlement.
    text->runAction(sf::Sequence::create(sf::Show::create(), sf::FadeIn::create(0.2f), sf::DelayTime::create(1.0f),
                                         sf::ScaleTo::create(0.2f, 0.0f), sf::DelayTime::create(0.5f),
                                         sf::CallFunc::create([this] { goToSettlement(); })));

    if (MDAnimation* ani = MDAnimation::create("game_timemode_timeup_ani_", 8, 1.0f / 24.0f, true, 1)) {
        ani->setName("timeUpAni");
        const float y = visible.height / 2.0f;
        ani->setPosition(-80.0f, y);
        addChild(ani, 1000);
        ani->start();
        const float width = ani->getContentSize().width;
        // In, hold and out take 0.2 + 1.0 + 0.2 = 1.4 s, so the slide is over half a second before
        // the hand-off.
        ani->runAction(sf::Sequence::create(sf::MoveTo::create(0.2f, sf::Vec2(width + 75.0f, y)),
                                            sf::DelayTime::create(1.0f), sf::MoveTo::create(0.2f, sf::Vec2(-80.0f, y))));
    }
}

void GameTimeLayer::goToSettlement() {
    if (m_settlementSent) return;
    m_settlementSent = true;
    if (!m_isPk) {
        PlayHandoff::leaveGame(true, true);
        return;
    }
    // The new front-end scene names itself in g_pSceneMainMenu while it is made.
    MainMenuScene* before = g_pSceneMainMenu;
    // Nothing after this call reads a member of the layer, so the rest does not depend on the
    // layer outliving its scene.
    PlayHandoff::leaveGame(false, false);
    MainMenuScene* next = g_pSceneMainMenu;
    // An unchanged pointer means no new scene was made, and the result must not go onto the old
    // one.
    if (next == nullptr || next == before) {
        std::fprintf(stderr, "starfold: no front-end scene to show the duel's result on\n");
        return;
    }
    if (pkSettlement()) {
        if (sf::Node* layer = pkSettlement()()) next->addChild(layer, kPkSettlementZ, kPkSettlementTag);
        return;
    }
    std::fprintf(stderr, "starfold: this build has no duel result screen; back to the title menu\n");
    if (next->getMenuLayer() == nullptr) next->EnterMenuLayer();
}

bool GameTimeLayer::onPauseKey() {
    // A duel answers false without pausing; a time game answers true even when puaseCallBack
    // declines to pause.
    if (m_isPk) return false;
    puaseCallBack();
    return true;
}

void GameTimeLayer::startScreenMusic() {
    if (m_isPk) {
        Audio::getInstance()->playClassicBGM();
    } else {
        Audio::getInstance()->playBGM();
    }
}

void GameTimeLayer::puaseCallBack() {
    sf::Director* director = sf::Director::getInstance();
    // One pause per press, none in a duel, and none once the game is ending.
    if (m_isPk || m_pausing || m_gameOverSent || director->isSceneChangePending()) return;
    m_pausing = true;
    Audio::getInstance()->pauseBGM();
    // Pushed rather than replaced, so the game's scene stays on the stack underneath and keeps its
    // state until the pause scene is popped.
    if (ScenePause* pause = ScenePause::create(this, 0)) director->pushScene(pause);
}
