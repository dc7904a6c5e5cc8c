/*
 * Draws the currency pills and keeps the stamina countdown in step with the stored interval start.
 * startDownTime() normally has Stamina::catchUp() credit the points that are due, then runs or
 * stops the timer, and refreshPhysical() redraws the icons. The end of the countdown and the
 * once-a-second clock check both call these two in that order, since the redraw must see the
 * credited points. Coin and diamond labels change only when refreshCoin() is called.
 */
#include "game/frontend/top_coin.h"

#include <algorithm>
#include <string>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/global_fun.h"
#include "game/app/overlay.h"
#include "game/data/game_data.h"
#include "game/frontend/stamina.h"
#include "game/play/timer_label.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_physical.h"

namespace {

constexpr const char* kClockWatchKey = "TopCoin::watchClock";
// The currency icon sits inside the pill's left end, clear of the count 30 units in.
constexpr float kIconX = 16.0f;
constexpr float kIconScale = 0.9f;
// A 48-unit square keeps the "+" finger-sized also on the 0.95-scaled coin pill.
constexpr float kPlusTouch = 48.0f;

// Caps the text, not the stored amount: 1234567 is shown as 999999.
std::string shownCount(int value) { return std::to_string(std::min(value, TopCoin::kShownMax)); }

}  // namespace

TopCoin* TopCoin::create(int variant) {
    auto* bar = new TopCoin();
    if (!bar->initWithVariant(variant)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// The stores are created with a pointer to this bar, so StoreLayer is told that the bar is going
// before that pointer turns stale.
TopCoin::~TopCoin() { StoreLayer::forgetBar(this); }

// Hangs the pill's centre one picture height below the bar's origin and wires its "+" to the
// member function buy. icon may be null, as it is for the stamina pill. With a buttonShift of 0
// the button ends flush with the pill's right edge; the stamina pill's 10 pushes it that far
// beyond.
sf::Sprite* TopCoin::addPill(const char* picture, float x, const char* icon, float iconScale,
                             void (TopCoin::*buy)(), float buttonShift) {
    sf::Sprite* pill = sf::Sprite::create(picture);
    const sf::Size size = pill->getContentSize();
    pill->setPosition(x, -size.height);
    addChild(pill);
    if (icon != nullptr) {
        sf::Sprite* mark = sf::Sprite::create(icon);
        mark->setScale(iconScale);
        mark->setPosition(kIconX, size.height / 2.0f);
        pill->addChild(mark);
    }
    sf::MenuItemImage* plus = sf::MenuItemImage::create("MainUi/common_btn_add_normal.png",
                                                        "MainUi/common_btn_add_click.png",
                                                        [this, buy](sf::Ref*) { (this->*buy)(); });
    plus->setPosition(size.width - plus->getContentSize().width / 2.0f + buttonShift, size.height / 2.0f);
    // The small "+" takes touches over a finger-sized square around it.
    const sf::Size button = plus->getContentSize();
    // The rectangle is in the button's own space and centred on it. A button 30 units wide gives
    // an origin of -9, so the area reaches 9 units out on either side.
    plus->setTouchArea(sf::Rect((button.width - kPlusTouch) / 2.0f, (button.height - kPlusTouch) / 2.0f, kPlusTouch,
                                kPlusTouch));
    sf::Menu* menu = sf::Menu::create(plus);
    menu->setPosition(0.0f, 0.0f);
    pill->addChild(menu);
    return pill;
}

// Anchored on the left, so a longer count grows to the right and never back over the icon. The
// font picture is cut into cells of 16 by 18 that start at the digit 0.
sf::LabelAtlas* TopCoin::addCount(sf::Sprite* pill, int value) {
    sf::LabelAtlas* label = sf::LabelAtlas::create(shownCount(value), "fonts/common_num_1.png", 16, 18, '0');
    label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    label->setPosition(30.0f, pill->getContentSize().height / 2.0f);
    pill->addChild(label);
    return label;
}

bool TopCoin::initWithVariant(int variant) {
    if (!sf::Node::init()) return false;
    m_variant = variant;
    GAMEDATA* data = GAMEDATA::getInstance();
    const float secondX = sf::Director::getInstance()->getVisibleSize().width / 2.0f + 90.0f;

    sf::Sprite* diamondPill =
        addPill("Game/coin_time_bg.png", 90.0f, "MainUi/game_diamond.png", kIconScale, &TopCoin::buyDiamong, 0.0f);
    m_diamondLabel = addCount(diamondPill, data->getDiamond());

    // Members belonging to a pill that is not built stay null. refreshCoin(), refreshPhysical()
    // and startDownTime() test for that, so they can be called on a bar of any variant.
    if (variant == 1) {
        sf::Sprite* coinPill =
            addPill("Game/coin_time_bg.png", secondX, "MainUi/game_coin.png", kIconScale, &TopCoin::buyCoin, 0.0f);
        coinPill->setScale(0.95f);
        m_coinLabel = addCount(coinPill, data->getCoin());
    } else if (variant == 2) {
        m_lifeBg = addPill("MainUi/common_up_life_bg.png", secondX, nullptr, 1.0f, &TopCoin::buyPhysical, 10.0f);
        m_lifeTimer = TimerLabel::create(1.0f, -1);
        m_lifeTimer->setPosition(m_lifeBg->getContentSize().width / 2.0f + 50.0f,
                                 m_lifeBg->getContentSize().height / 2.0f);
        m_lifeTimer->setVisible(false);
        m_lifeTimer->addEventListener([this] { onTimeComplete(); });
        m_lifeBg->addChild(m_lifeTimer, 100);
        // Catches up before the icons are drawn, so that points earned while no bar was shown are
        // among them.
        startDownTime(false);
        refreshPhysical();
        schedule([this](float) { watchClock(); }, 1.0f, kClockWatchKey);
    }
    return true;
}

void TopCoin::refreshCoin() {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (m_diamondLabel) m_diamondLabel->setString(shownCount(data->getDiamond()));
    if (m_coinLabel) m_coinLabel->setString(shownCount(data->getCoin()));
}

void TopCoin::refreshPhysical() {
    if (!m_lifeBg) return;
    // Stamina fell below the cap while the bar was shown (a spend): the countdown starts now.
    if (GAMEDATA::getInstance()->getPhysical() < Stamina::kCap && !m_lifeTimer->isCounting()) startDownTime(false);
    // The old icons go together with their "+N" text. Removal may free that node, so the member is
    // pointed at a new one straight away.
    if (m_lifeStars) m_lifeStars->removeFromParent();
    m_lifeStars = sf::Node::create();
    m_lifeStars->setPosition(25.0f, m_lifeBg->getContentSize().height / 2.0f - 20.0f);
    m_lifeBg->addChild(m_lifeStars);

    // Read only now, because startDownTime() above may have credited points.
    const int physical = GAMEDATA::getInstance()->getPhysical();
    // With 7 points there are five stars and "+2"; with 3 there are three stars and a visible
    // countdown.
    int icons = physical;
    if (physical > Stamina::kCap) {
        sf::Label* extra = sf::Label::createWithSystemFont("+" + std::to_string(physical - Stamina::kCap), "Arial", 20.0f);
        extra->setPosition(170.0f, 20.0f);
        m_lifeStars->addChild(extra);
        icons = Stamina::kCap;
    }
    // At or above the cap nothing is counting down, so no countdown is shown.
    m_lifeTimer->setVisible(physical < Stamina::kCap);
    for (int i = 0; i < icons; ++i) {
        sf::Sprite* star = sf::Sprite::create("MainUi/life_star.png");
        // Stars are set 4 units closer than their width, so neighbouring pictures overlap
        // slightly.
        star->setPosition(static_cast<float>(i) * (star->getContentSize().width - 4.0f), 20.0f);
        m_lifeStars->addChild(star);
    }
}

// With restart the timer simply runs a full 1800 seconds; the stored interval start is neither
// read nor moved. Otherwise the time left comes from catchUp(), which may grant points and move
// that start.
void TopCoin::startDownTime(bool restart) {
    if (!m_lifeTimer) return;
    if (GAMEDATA::getInstance()->getPhysical() >= Stamina::kCap) {
        m_lifeTimer->stop();
        return;
    }
    if (restart) {
        runCountdown(Stamina::kIntervalSeconds);
        return;
    }
    const Stamina::State state = Stamina::catchUp();
    // Catching up may itself have filled stamina to the cap, which leaves nothing to count down.
    if (!state.counting()) {
        m_lifeTimer->stop();
        return;
    }
    runCountdown(static_cast<long>(state.secondsLeft));
}

// Uses m_lifeTimer unchecked, so callers must first make sure that there is a stamina pill, as
// startDownTime() does.
void TopCoin::runCountdown(long seconds) {
    m_lifeTimer->setCurrentTime(seconds);
    // Shown at once rather than after the first tick.
    m_lifeTimer->getLabel()->setString(TimerLabel::tickCountToStr(seconds));
    m_lifeTimer->start();
}

void TopCoin::onTimeComplete() {
    // The point is counted from the stored start, not from this tick, so no time is lost or
    // gained to frame timing or to the background.
    startDownTime(false);
    refreshPhysical();
}

void TopCoin::watchClock() {
    if (GAMEDATA::getInstance()->getPhysical() >= Stamina::kCap) return;
    const long long elapsed = GlobalFun::GetmMillisecondNow() - Stamina::regenStart();
    // Within the running interval elapsed lies between 0 and 1799999 and nothing needs doing. From
    // 1800000 on a point is due, and below 0 the clock went back. In both cases catchUp() moves
    // the stored start, so the next check finds elapsed in range again.
    if (elapsed >= 0 && elapsed < Stamina::kIntervalMs) return;
    startDownTime(false);
    refreshPhysical();
}

void TopCoin::buyDiamong() {
    Audio::getInstance()->playButton();
    openOverlay(this, StoreDiamond::create(this), kStoreZ);
}

void TopCoin::buyCoin() {
    Audio::getInstance()->playButton();
    openOverlay(this, StoreCoin::create(this), kStoreZ);
}

void TopCoin::buyPhysical() {
    Audio::getInstance()->playButton();
    openOverlay(this, StorePhysical::create(this), kStoreZ);
}
