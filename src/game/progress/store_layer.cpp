/*
 * Builds the popup that the stores share and turns a tap on a buy button into a purchase.
 * initWithBar records the bar in the derived class's static slot, builds the sliding panel and
 * calls createCell, which lays out three offers from the table rows starting at firstRow.
 * onBuyTouchEnded passes the tapped button's row to the virtual refreshBuyAfter, where the derived
 * store grants the goods and updates the totals. The slot does not own the bar; the destructor or
 * forgetBar clears it.
 */
#include "game/progress/store_layer.h"

#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/data/game_data.h"
#include "game/frontend/touch_helpers.h"
#include "game/progress/store_coin.h"
#include "game/progress/store_diamond.h"
#include "game/progress/store_physical.h"

namespace {

constexpr const char* kBuyNormal = "MainUi/Store/buy_btn_normal.png";
constexpr const char* kBuyPressed = "MainUi/Store/buy_btn_click.png";
// The back button's height on the panel: its corner, below the last offer.
constexpr float kBackY = 28.0f;

bool touchInside(sf::Node* node, sf::Touch* touch) {
    if (node == nullptr || node->getParent() == nullptr) return false;
    const sf::Vec2 point = node->getParent()->convertTouchToNodeSpace(touch);
    return node->getBoundingBox().containsPoint(point);
}

}  // namespace

// Works through m_slot because the derived part is already gone here, so a virtual call to barSlot
// would no longer reach its override.
StoreLayer::~StoreLayer() {
    // Only this store's own bar: a newer store may have taken the pointer over.
    if (m_slot != nullptr && *m_slot == m_bar) *m_slot = nullptr;
}

// Lets a bar go away before the stores that point at it. All three slots are checked, since one
// bar may have been given to several stores; a coin or diamond purchase made afterwards finds null
// and skips the bar.
void StoreLayer::forgetBar(TopCoin* bar) {
    if (bar == nullptr) return;
    if (StorePhysical::m_physicalCoinLayer == bar) StorePhysical::m_physicalCoinLayer = nullptr;
    if (StoreCoin::m_coinLayer == bar) StoreCoin::m_coinLayer = nullptr;
    if (StoreDiamond::m_coinDiamondLayer == bar) StoreDiamond::m_coinDiamondLayer = nullptr;
}

bool StoreLayer::initWithBar(TopCoin* bar) {
    if (!sf::Layer::init()) return false;
    m_bar = bar;
    // barSlot is virtual, so the slot is fetched here, after construction, and its address is kept
    // for the destructor.
    m_slot = &barSlot();
    *m_slot = bar;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();

    addChild(sf::LayerColor::create(sf::Color4B(0, 0, 0, 90)));

    m_storeBg = sf::Sprite::create("MainUi/store_bg.png");
    const float panelY = visible.height / 2.0f + 50.0f;
    // Starts with the panel's centre half a screen width left of the screen and slides it to the
    // middle in 0.4 s: on a screen 480 wide, from x -240 to 240.
    m_storeBg->setPosition(-visible.width / 2.0f, panelY);
    addChild(m_storeBg);
    m_storeBg->runAction(sf::EaseBackOut::create(sf::MoveTo::create(0.4f, sf::Vec2(visible.width / 2.0f, panelY))));

    const sf::Size panel = m_storeBg->getContentSize();
    sf::Sprite* titleBar = sf::Sprite::create("MainUi/About/title.png");
    titleBar->setPosition(panel.width / 2.0f, panel.height - 30.0f);
    m_storeBg->addChild(titleBar);
    sf::Sprite* title = sf::Sprite::create(titlePicture());
    const sf::Size strip = titleBar->getContentSize();
    title->setPosition(strip.width / 2.0f, strip.height / 2.0f + 13.0f);
    titleBar->addChild(title);

    // close comes last in the callback, since removing the store may release it.
    sf::MenuItemImage* back = sf::MenuItemImage::create("MainUi/back_btn.png", "", [this](sf::Ref*) {
        Audio::getInstance()->playButton();
        close();
    });
    // In the panel's lower right corner, where the close buttons of the other pop-ups sit: lower
    // down it would stack on the back or prop button of whatever screen the store opened over.
    back->setPosition(panel.width - 20.0f, kBackY);
    sf::Menu* menu = sf::Menu::create(back);
    menu->setPosition(0.0f, 0.0f);
    m_storeBg->addChild(menu, 10);

    createCell();
    return true;
}

void StoreLayer::onEnter() {
    sf::Layer::onEnter();
    // The popup covers the whole screen whatever node it was added to.
    if (sf::Node* parent = getParent()) setPosition(parent->convertToNodeSpace(sf::Vec2(0.0f, 0.0f)));
    // A popup that is not on screen (opened on a hidden node) must not freeze the screen.
    addTouchHandler(this, [this](sf::Touch*) { return sf::Menu::isShownOnScreen(this); }, nullptr);
}

// Uses the size of m_storeBg and adds children to it, so initWithBar calls this after the panel is
// made.
void StoreLayer::createCell() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size panel = m_storeBg->getContentSize();
    for (int k = 0; k < 3; ++k) {
        const int row = firstRow() + k;
        sf::Sprite* offer = sf::Sprite::create("MainUi/Store/phsical_bar.png");
        const sf::Size bar = offer->getContentSize();
        offer->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        // Offers hang down from the panel's top, one bar height plus 35 apart: with bars 60 high
        // their middles lie 130, 225 and 320 below it.
        offer->setPosition(40.0f, panel.height - static_cast<float>(k) * (bar.height + 35.0f) - 130.0f);
        m_storeBg->addChild(offer);

        sf::Sprite* icon = sf::Sprite::create(goodsIcon());
        icon->setPosition(30.0f, bar.height / 2.0f);
        offer->addChild(icon);
        const std::string amount = "X" + std::to_string(data->getStoreGoodsNum(row));
        sf::Label* count = CLabel::textAddOutline(amount.c_str(), "Microsoft Yahei", 20.0f, sf::Color3B(255, 255, 255),
                                                  sf::Color3B(120, 60, 20), 1.5f);
        count->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        count->setPosition(55.0f, bar.height / 2.0f);
        offer->addChild(count);
        if (const char* badge = badgeOf(k)) {
            sf::Sprite* mark = sf::Sprite::create(badge);
            // Half its own width puts the badge's left edge on the bar's left edge, and the full
            // bar height centres it on the bar's top edge.
            mark->setPosition(mark->getContentSize().width / 2.0f, bar.height);
            offer->addChild(mark, 2);
        }

        sf::Sprite* buy = sf::Sprite::create(kBuyNormal);
        // The row travels in the tag, so one pair of handlers serves the three buttons.
        buy->setTag(row);
        buy->setPosition(bar.width / 2.0f + 130.0f, bar.height / 2.0f);
        offer->addChild(buy);
        sf::Sprite* word = sf::Sprite::create("MainUi/Store/buy_word.png");
        word->setPosition(buy->getContentSize().width / 2.0f, buy->getContentSize().height / 2.0f);
        buy->addChild(word, 1);

        sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](sf::Touch* touch, sf::Event* event) { return onBuyTouchBegan(touch, event); };
        listener->onTouchEnded = [this](sf::Touch* touch, sf::Event* event) { onBuyTouchEnded(touch, event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, buy);
    }
}

// A false return leaves the touch unclaimed and the button's picture unchanged, both when the
// button is not shown on screen and when the touch lies outside it.
bool StoreLayer::onBuyTouchBegan(sf::Touch* touch, sf::Event* event) {
    auto* button = static_cast<sf::Sprite*>(event->getCurrentTarget());
    if (!sf::Menu::isShownOnScreen(button) || !touchInside(button, touch)) return false;
    Audio::getInstance()->playBuyProp();
    button->setTexture(kBuyPressed);
    return true;
}

void StoreLayer::onBuyTouchEnded(sf::Touch* touch, sf::Event* event) {
    auto* button = static_cast<sf::Sprite*>(event->getCurrentTarget());
    // The picture is restored before the test, so lifting the finger away from the button drops
    // the purchase but still releases the button.
    button->setTexture(kBuyNormal);
    if (touchInside(button, touch)) refreshBuyAfter(button->getTag());
}

void StoreLayer::close() { removeFromParent(); }
