/*
 * Runs the four prop buttons under the board and the wallet counts below them. A tap is paid for
 * first, then either opens a tool (change, move) that stays open until used or cancelled, or
 * starts an effect on the host (flash, step) that keeps the buttons disabled until effectDone. The
 * flags m_boardLive, m_effectBusy, m_isChangeOpen, m_isMoveOpen and m_stepWanted hold this state,
 * and refreshButtons turns them into enabled buttons, so it must run after a change to them. What
 * a tap on the board means is shared with the game through GAMEDATA's m_touchState.
 */
#include "game/play/prop_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/board/board_effects.h"
#include "game/data/game_data.h"
#include "game/play/game_classic_layer.h"
#include "game/play/game_layer.h"
#include "game/play/play_shell.h"

// Each bar class has one static pair of count labels, which its bars fill and read through
// m_coinSlot and m_diamondSlot. Being static they outlive a bar, so the destructor has to clear
// them.
sf::LabelAtlas* PropLevelLayer::m_coin = nullptr;
sf::LabelAtlas* PropLevelLayer::m_diamond = nullptr;
sf::LabelAtlas* PropLayer::m_coin = nullptr;
sf::LabelAtlas* PropLayer::m_diamond = nullptr;

namespace {

constexpr int kCoins = 0;
constexpr int kDiamonds = 1;
constexpr int kCap = 999999;
constexpr const char* kShowKey = "showBotton";

// Limits only the text: 1234567 is shown as 999999 while the stored amount stays as it is.
std::string capped(int value) { return std::to_string(std::min(value, kCap)); }

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

}  // namespace

// Gives the factories below access to initBar without making it public.
struct PropBarMaker {
    // The slots are set before initBar because initCoin stores its labels through them. A bar that
    // fails to initialise has not been autoreleased yet, so it is deleted directly.
    template <typename Bar>
    static Bar* make(PropBarHost* host, sf::LabelAtlas** coin, sf::LabelAtlas** diamond, float showDelay) {
        auto* bar = new Bar();
        bar->m_coinSlot = coin;
        bar->m_diamondSlot = diamond;
        if (!bar->initBar(host, showDelay)) {
            delete bar;
            return nullptr;
        }
        bar->autorelease();
        return bar;
    }
};

PropLevelLayer* PropLevelLayer::create(GameLayer* layer) {
    // The level intro runs first; the buttons fade in while it plays.
    return PropBarMaker::make<PropLevelLayer>(layer, &m_coin, &m_diamond, 1.5f);
}

PropLayer* PropLayer::create(GameClassicLayer* layer) {
    return PropBarMaker::make<PropLayer>(layer, &m_coin, &m_diamond, 0.3f);
}

// A label sits in a panel and the panel in the bar, so the grandparent tells whose label it is. If
// a newer bar has already put its own label in the shared slot, the test fails and that pointer is
// kept.
PropBar::~PropBar() {
    for (sf::LabelAtlas** slot : {m_coinSlot, m_diamondSlot}) {
        if (slot != nullptr && *slot != nullptr && (*slot)->getParent() != nullptr &&
            (*slot)->getParent()->getParent() == this) {
            *slot = nullptr;
        }
    }
}

// m_topCoin stays hidden; it is there to be passed to the store code as the bar to refresh when
// pay runs short. The buttons are created invisible and appear when the scheduled showBotton runs
// after showDelay seconds.
bool PropBar::initBar(PropBarHost* host, float showDelay) {
    if (host == nullptr || !sf::Node::init()) {
        return false;
    }
    m_gameLayer = host;
    m_topCoin = playshell::createCoinBar();
    m_topCoin->setVisible(false);
    addChild(m_topCoin);
    initButton();
    initCoin();
    scheduleOnce([this](float) { showBotton(); }, showDelay, kShowKey);
    return true;
}

// Builds the buttons from a table. Each row holds the address of the member that receives its
// item, and dx is the distance from the middle of the view: at a width of 480, change sits at 80,
// move at 190, flash at 300 and step at 410.
void PropBar::initButton() {
    struct Button {
        const char* name;
        float dx;
        int prop;
        sf::MenuItemImage** item;
        void (PropBar::*action)();
    };
    const Button buttons[] = {
        {"change", -160.0f, kChangeProp, &m_changeItem, &PropBar::onChange},
        {"move", -50.0f, kMoveProp, &m_moveItem, &PropBar::onMove},
        {"flash", 60.0f, kFlashProp, &m_flashItem, &PropBar::onFlash},
        {"step", 170.0f, kStepProp, &m_stepItem, &PropBar::onStep},
    };
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size visible = visibleSize();
    for (const Button& b : buttons) {
        const std::string base = std::string("Game/gameitem_btn_") + b.name;
        // Copied out of the row because the callback outlives the local table.
        auto action = b.action;
        sf::MenuItemImage* item = sf::MenuItemImage::create(base + "_normal.png", base + "_click.png",
                                                            base + "_disable.png",
                                                            [this, action](sf::Ref*) { (this->*action)(); });
        item->setName(std::string("prop_") + b.name);
        item->setVisible(false);
        *b.item = item;
        sf::Menu* menu = sf::Menu::create(item);
        menu->setName(std::string("menu_") + b.name);
        menu->setPosition(visible.width / 2.0f + b.dx, 106.0f);
        // The colour bar unrolls from the colour button over its neighbours.
        addChild(menu, b.prop == kChangeProp ? 1 : 0);

        sf::Sprite* badge = sf::Sprite::create("Game/prop_time_num_bg.png");
        badge->setName("price");
        badge->setPosition(item->getContentSize().width / 2.0f, -10.0f);
        item->addChild(badge, -1);
        const float mid = badge->getContentSize().height / 2.0f;
        const int type = data->getPropUseUpType(b.prop);
        // A prop of another type gets no icon, though its number is still shown.
        if (type == kCoins || type == kDiamonds) {
            sf::Sprite* icon = sf::Sprite::create(type == kCoins ? "MainUi/game_coin.png" : "MainUi/game_diamond.png");
            icon->setPosition(10.0f, mid);
            badge->addChild(icon);
        }
        sf::Label* price = sf::Label::createWithSystemFont(std::to_string(data->getPropUseUpNum(b.prop)), "Arial", 16);
        price->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        price->setColor(sf::Color3B(65, 105, 225));
        price->setPosition(31.0f, mid);
        badge->addChild(price);
    }
    // Comes after the loop because it uses all four item pointers.
    refreshButtons();
}

// Builds the two wallet panels, stores each count label in its slot for refreshCoin, and registers
// it with the store labels so that a purchase updates it too. The label must stay a grandchild of
// the bar, since the destructor recognises its own labels that way.
void PropBar::initCoin() {
    GAMEDATA* data = GAMEDATA::getInstance();
    struct Panel {
        float x;
        const char* icon;
        float iconLift;
        int value;
        sf::LabelAtlas** slot;
        const char* name;
    };
    const Panel panels[] = {
        {100.0f, "MainUi/game_coin.png", 0.0f, data->getCoin(), m_coinSlot, "coinPanel"},
        {300.0f, "MainUi/game_diamond.png", 5.0f, data->getDiamond(), m_diamondSlot, "diamondPanel"},
    };
    // The wallet sits on a band of its own, so its counts never read as the prices above them.
    sf::Sprite* band = sf::Sprite::create("Game/prop_wallet_bg.png");
    band->setName("walletBand");
    band->setPosition(visibleSize().width / 2.0f, 20.0f);
    addChild(band, -1);
    for (const Panel& p : panels) {
        sf::Sprite* panel = sf::Sprite::create("Game/coin_time_bg.png");
        panel->setName(p.name);
        panel->setPosition(p.x, 20.0f);
        panel->setScale(0.7f);
        addChild(panel);
        const float mid = panel->getContentSize().height / 2.0f;
        sf::Sprite* icon = sf::Sprite::create(p.icon);
        icon->setScale(1.3f);
        icon->setPosition(15.0f, mid + p.iconLift);
        panel->addChild(icon);
        sf::LabelAtlas* label = sf::LabelAtlas::create(capped(p.value), "fonts/common_num_1.png", 16, 18, '0');
        label->setName("count");
        label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        label->setScale(1.3f);
        label->setPosition(40.0f, mid);
        panel->addChild(label);
        if (p.slot != nullptr) {
            *p.slot = label;
        }
        if (p.slot == m_coinSlot) {
            playshell::watchCoinLabel(label);
        } else {
            playshell::watchDiamondLabel(label);
        }
    }
}

void PropBar::showBotton() {
    for (sf::MenuItemImage* item : {m_changeItem, m_moveItem, m_flashItem, m_stepItem}) {
        // Set to transparent before Show makes the item visible, so the fade does not begin with a
        // flash of the full picture.
        item->setOpacity(0);
        item->runAction(sf::Sequence::create(sf::Show::create(), sf::FadeIn::create(1.0f)));
    }
}

void PropBar::refreshCoin() {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (m_coinSlot != nullptr && *m_coinSlot != nullptr) {
        (*m_coinSlot)->setString(capped(data->getCoin()));
    }
    if (m_diamondSlot != nullptr && *m_diamondSlot != nullptr) {
        (*m_diamondSlot)->setString(capped(data->getDiamond()));
    }
}

// An open tool leaves only its own button enabled, so a second tap can cancel it. With the change
// tool open on a live board, idle is false: change stays enabled while move, flash and step are
// disabled. A dead board or a running effect disables all four.
void PropBar::refreshButtons() {
    const bool open = m_boardLive && !m_effectBusy;
    const bool idle = open && !m_isChangeOpen && !m_isMoveOpen;
    m_changeItem->setEnabled(idle || (open && m_isChangeOpen));
    m_moveItem->setEnabled(idle || (open && m_isMoveOpen));
    m_flashItem->setEnabled(idle);
    m_stepItem->setEnabled(idle && m_stepWanted);
}

// The wish is stored apart from the button's state, because an open tool or a running effect may
// keep the button disabled for now. Closing a tool or a call to setBoardLive(true) works it out
// again from the host.
void PropBar::setStepBtnEnable(bool enable) {
    m_stepWanted = enable;
    refreshButtons();
}

// Returns true without charging when the prop's type is neither coins nor diamonds. On a shortage
// it returns false before the task count is touched, so only paid uses count.
bool payForProp(sf::Node* opener, sf::Node* coinBar, int prop) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int type = data->getPropUseUpType(prop);
    const int price = data->getPropUseUpNum(prop);
    if (type == kCoins || type == kDiamonds) {
        const bool coins = type == kCoins;
        const int task = coins ? PropBar::kCoinPropTask : PropBar::kDiamondPropTask;
        // The price and the task count belong together in the save.
        auto together = data->batch();
        if (!playshell::payOrShowShortage(opener, coinBar, coins ? Currency::Coin : Currency::Diamond, price)) {
            return false;
        }
        data->setEveryTaskPro(task, data->getEveryTaskPro(task) + 1);
    }
    return true;
}

// Mirrors payForProp: gives the price back and takes one off the same task count. The type and
// price are read again here, so the refund equals the payment only if they have not changed in
// between.
void refundProp(int prop) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int type = data->getPropUseUpType(prop);
    const int price = data->getPropUseUpNum(prop);
    if (type == kCoins || type == kDiamonds) {
        const bool coins = type == kCoins;
        const int task = coins ? PropBar::kCoinPropTask : PropBar::kDiamondPropTask;
        auto together = data->batch();
        data->grant(coins ? GAMEDATA::Purse::Coin : GAMEDATA::Purse::Diamond, price);
        data->setEveryTaskPro(task, data->getEveryTaskPro(task) - 1);
    }
}

bool PropBar::pay(int prop) {
    if (!payForProp(this, m_topCoin, prop)) return false;
    refreshCoin();
    return true;
}

void PropBar::refund(int prop) {
    refundProp(prop);
    refreshCoin();
}

// The first tap pays and unrolls the colour bar; a second tap cancels with a refund. The touch
// state is left alone on opening, since there is no colour to apply until a swatch is picked.
// Cancelling puts it back to Pick in case one was.
void PropBar::onChange() {
    playshell::play(playshell::Sound::Button);
    refreshCoin();
    if (m_isChangeOpen) {
        refund(kChangeProp);
        GAMEDATA::getInstance()->m_touchState = TouchState::Pick;
        removeChangeBar();
        return;
    }
    if (!pay(kChangeProp)) {
        return;
    }
    createColorLayer();
    createChangeBar(m_changeItem);
    createAperture(m_changeItem);
    m_changeBar->runAction(sf::ScaleTo::create(0.2f, 1.0f, 1.0f));
    m_isChangeOpen = true;
    refreshButtons();
}

// A fully transparent layer from y 150 to 633 that swallows taps, so the board under it does not
// react while the tool is open without a colour. onSwatchEnded takes it away once one is chosen.
void PropBar::createColorLayer() {
    if (m_colorLayer != nullptr) {
        return;
    }
    m_colorLayer = sf::LayerColor::create(sf::Color4B(0, 0, 0, 0), 480.0f, 483.0f);
    m_colorLayer->setName("colorLayer");
    m_colorLayer->setPosition(0.0f, 150.0f);
    addChild(m_colorLayer, 100);
    sf::swallowTouchesInside(m_colorLayer);
}

void PropBar::createChangeBar(sf::MenuItemImage* item) {
    if (m_changeBar != nullptr) {
        return;
    }
    m_changeBar = sf::Sprite::create("Game/gameitem_change_bar.png");
    m_changeBar->setName("changeBar");
    // Anchored at its left edge and scaled to zero width, so the bar unrolls to the right when
    // onChange scales it to 1.
    m_changeBar->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    m_changeBar->setScaleX(0.0f);
    m_changeBar->setPosition(item->getContentSize().width - 5.0f, item->getContentSize().height / 2.0f);
    item->addChild(m_changeBar);
    const float mid = m_changeBar->getContentSize().height / 2.0f;
    for (int c = 0; c < 5; ++c) {
        sf::Sprite* swatch = sf::Sprite::create("Game/game_" + std::to_string(c) + ".png");
        // The first centre is at 40 and the others follow at the picture's width plus 4; pictures
        // 40 wide would stand at 40, 84, 128, 172 and 216.
        swatch->setPosition(static_cast<float>(c) * (swatch->getContentSize().width + 4.0f) + 40.0f, mid);
        // The tag is the colour number, which onSwatchEnded reads back.
        m_changeBar->addChild(swatch, 1, c);
        auto* listener = sf::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](sf::Touch* t, sf::Event* e) { return onSwatchBegan(t, e); };
        listener->onTouchEnded = [this](sf::Touch* t, sf::Event* e) { onSwatchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, swatch);
        m_swatchListeners[c] = listener;
    }
}

bool PropBar::onSwatchBegan(sf::Touch* touch, sf::Event* event) {
    auto* swatch = static_cast<sf::Node*>(event->getCurrentTarget());
    const sf::Vec2 p = swatch->convertToNodeSpace(touch->getLocation());
    const sf::Size size = swatch->getContentSize();
    // The right and top edges are outside. Returning false leaves the touch to the other
    // listeners.
    if (p.x < 0.0f || p.y < 0.0f || p.x >= size.width || p.y >= size.height) {
        return false;
    }
    playshell::play(playshell::Sound::Button);
    return true;
}

// Makes the touched swatch the current colour. The position is not tested again, so the swatch
// where the touch began is the one picked. The bar stays open, and another swatch can still
// replace the choice.
void PropBar::onSwatchEnded(sf::Touch*, sf::Event* event) {
    auto* chosen = static_cast<sf::Node*>(event->getCurrentTarget());
    if (m_changeBar == nullptr || chosen->getParent() != m_changeBar) {
        return;
    }
    const int colour = chosen->getTag();
    for (int c = 0; c < 5; ++c) {
        if (auto* swatch = dynamic_cast<sf::Sprite*>(m_changeBar->getChildByTag(c))) {
            // Redraws all five, so an earlier choice loses its mark: picking 2 gives
            // gameitem_2.png to swatch 2 and the plain game_ pictures to the rest.
            swatch->setTexture(std::string(c == colour ? "Game/gameitem_" : "Game/game_") + std::to_string(c) + ".png");
        }
    }
    m_gameLayer->setChangeColor(colour);
    GAMEDATA::getInstance()->m_touchState = TouchState::ChangeColour;
    // With a colour set, taps must reach the board again.
    if (m_colorLayer != nullptr) {
        m_colorLayer->removeFromParentAndCleanup(true);
        m_colorLayer = nullptr;
    }
}

// Closes the tool without a refund and without resetting m_touchState, so that it also suits a
// tool that was used; callers that cancel do both themselves.
void PropBar::removeChangeBar() {
    removeAperture();
    if (m_colorLayer != nullptr) {
        m_colorLayer->removeFromParentAndCleanup(true);
        m_colorLayer = nullptr;
    }
    if (m_changeBar != nullptr) {
        // A closing bar takes no more colour picks.
        for (sf::EventListenerTouchOneByOne*& listener : m_swatchListeners) {
            if (listener != nullptr) {
                getEventDispatcher()->removeEventListener(listener);
                listener = nullptr;
            }
        }
        m_changeBar->runAction(sf::Sequence::create(sf::ScaleTo::create(0.2f, 0.0f, 1.0f), sf::RemoveSelf::create(true)));
        // Cleared at once, though the sprite still shrinks for 0.2 seconds and then removes
        // itself. A quick reopening therefore builds a new bar instead of reusing the closing one.
        m_changeBar = nullptr;
    }
    m_isChangeOpen = false;
    // The step button is wanted only once the host no longer reports the first crush.
    m_stepWanted = !m_gameLayer->getIsFirstCrush();
    refreshButtons();
}

// Needs no further choice, so unlike the change tool it switches the touch state to Swap as soon
// as it is paid.
void PropBar::onMove() {
    playshell::play(playshell::Sound::Button);
    if (m_isMoveOpen) {
        refund(kMoveProp);
        removeMoveBtn();
        return;
    }
    if (!pay(kMoveProp)) {
        return;
    }
    createAperture(m_moveItem);
    m_isMoveOpen = true;
    GAMEDATA::getInstance()->m_touchState = TouchState::Swap;
    refreshButtons();
}

// Clears the host's selection before the touch state goes back to Pick, so no half-made swap stays
// marked. It does not refund; a cancelling caller does that first.
void PropBar::removeMoveBtn() {
    m_gameLayer->removeMoveSelect();
    m_gameLayer->removeSelectMoveProp();
    m_isMoveOpen = false;
    GAMEDATA::getInstance()->m_touchState = TouchState::Pick;
    removeAperture();
    m_stepWanted = !m_gameLayer->getIsFirstCrush();
    refreshButtons();
}

void PropBar::createAperture(sf::MenuItemImage* item) {
    // Only one button carries the animated frame at a time.
    removeAperture();
    m_aperture = BoardEffects::get().createFrameAnimation("gameitem_selani_", 5, 1.0f / 12.0f, true);
    // Without the animation the tool still works, only unmarked.
    if (m_aperture == nullptr) {
        return;
    }
    m_aperture->setName("aperture");
    m_aperture->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_aperture->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
    item->addChild(m_aperture, 1);
}

void PropBar::removeAperture() {
    if (m_aperture != nullptr) {
        m_aperture->stopAllActions();
        m_aperture->removeFromParentAndCleanup(true);
        m_aperture = nullptr;
    }
}

void PropBar::onFlash() {
    playshell::play(playshell::Sound::Restructure);
    if (!pay(kFlashProp)) {
        return;
    }
    // Set before the host is called: if the host ended the effect within that call, effectDone
    // would clear the flag, and setting it afterwards would leave the buttons disabled.
    m_effectBusy = true;
    refreshButtons();
    m_gameLayer->restructureStars();
}

// Follows the same order as onFlash: pay, block the buttons, then start the effect.
void PropBar::onStep() {
    playshell::play(playshell::Sound::Restructure);
    if (!pay(kStepProp)) {
        return;
    }
    m_effectBusy = true;
    refreshButtons();
    m_gameLayer->setBackStep();
}

// Has to be called when a flash or step effect ends; until then refreshButtons keeps all four
// buttons disabled.
void PropBar::effectDone() {
    m_effectBusy = false;
    refreshButtons();
}

// Closing a tool clears its open flag, so a second call with false does not refund twice. A
// running effect is not ended here: m_effectBusy stays set until effectDone, even if the board
// goes live again.
void PropBar::setBoardLive(bool live) {
    if (!live) {
        // Play has ended: an open tool goes back unused and its price comes back.
        if (m_isChangeOpen) {
            refund(kChangeProp);
            GAMEDATA::getInstance()->m_touchState = TouchState::Pick;
            removeChangeBar();
        }
        if (m_isMoveOpen) {
            refund(kMoveProp);
            removeMoveBtn();
        }
    }
    m_boardLive = live;
    if (live) {
        m_stepWanted = !m_gameLayer->getIsFirstCrush();
    }
    refreshButtons();
}
