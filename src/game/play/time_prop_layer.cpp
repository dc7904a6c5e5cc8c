/*
 * Lets the player pick props for the next game, paying at the moment of each tap and refunding
 * when a pick is tapped again. init clears the choices in the player record, then builds the
 * currency bar, the popup and the buttons in that order, since the later parts sit on the earlier
 * ones. A tap runs through onPropTouchBegan and onPropTouchEnded to createLight, which calls pay
 * or refund, fills or frees a slot and writes the result into GAMEDATA. The class-wide pointers
 * name nodes of a panel, so each panel also keeps its own copies and clears the shared ones only
 * where they still match.
 */
#include "game/play/time_prop_layer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/top_coin.h"
#include "game/progress/shortage.h"
#include "game/progress/store_labels.h"

int TimePropLayer::selectedPropCount = 0;
bool TimePropLayer::isShowPackage = true;
// These are null while no panel has put up its nodes. They do not own what they point at; the node
// tree does.
sf::Label* TimePropLayer::m_timePropCoin = nullptr;
sf::Sprite* TimePropLayer::m_btnBg = nullptr;
sf::Label* TimePropLayer::bombLbl = nullptr;
sf::Label* TimePropLayer::magicLbl = nullptr;
sf::Label* TimePropLayer::backTimeLbl = nullptr;
sf::Label* TimePropLayer::blackHoleLbl = nullptr;
sf::Label* TimePropLayer::scoreAddLbl = nullptr;

namespace {

// Bases to which a prop number or slot index is added: the mark of prop 3 has tag 3033, its cover
// 2023. Slot tags run from 101 to 103 and picture tags from 101 to 105; the overlap does not mix
// them up because slots are children of the prop area and pictures are children of a slot.
constexpr int kCoverTag = 2020;
constexpr int kMarkTag = 3030;
constexpr int kPictureTag = 100;
constexpr int kSlotTag = 101;
// The task counters advanced by a prop bought with coins and with diamonds.
constexpr int kCoinPropTask = 33;
constexpr int kDiamondPropTask = 37;
// Values of getPropUseUpType. With another value the prop has no price and can be taken from stock
// only.
constexpr int kPriceCoins = 0;
constexpr int kPriceDiamonds = 1;
const sf::Color3B kCountColour(220, 100, 100);
// Dark ink for the prices and the hint on the light prop area.
const sf::Color3B kPriceColour(30, 26, 80);

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

// Puts one number into a pattern. The result is cut at 63 characters, which leaves room for the
// picture paths used here.
std::string format(const char* pattern, int n) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// Maps prop numbers 1 to 5 to their stock fields. Another number counts as an empty stock.
// setStock must keep the same order, or a prop would be taken from one stock and returned to
// another.
int stockOf(int n) {
    GAMEDATA* data = GAMEDATA::getInstance();
    switch (n) {
        case 1: return data->getBombNum();
        case 2: return data->getMagicNum();
        case 3: return data->getBackTimeNum();
        case 4: return data->getBlackHoleNum();
        case 5: return data->getScoreAddNum();
        default: return 0;
    }
}

void setStock(int n, int value) {
    GAMEDATA* data = GAMEDATA::getInstance();
    switch (n) {
        case 1: data->setBombNum(value); break;
        case 2: data->setMagicNum(value); break;
        case 3: data->setBackTimeNum(value); break;
        case 4: data->setBlackHoleNum(value); break;
        case 5: data->setScoreAddNum(value); break;
        default: break;
    }
}

// Reaching the required level is enough (level 10 opens a condition of 10), and the all-clear flag
// opens props whatever the level.
bool unlocked(int n) {
    GAMEDATA* data = GAMEDATA::getInstance();
    return data->getPersonLv() >= data->getPropCondition(n) || data->getPropIsAllClear();
}

// Coordinates are in the parent's space, and the parent keeps the sprite; the returned pointer is
// for further setup and is good while the sprite stays in the tree.
sf::Sprite* placed(sf::Node* parent, const std::string& picture, float x, float y, const char* name, int z = 0) {
    sf::Sprite* sprite = sf::Sprite::create(picture);
    sprite->setName(name);
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}

// Tests in the node's own space, so its position and parents need no separate handling. The left
// and bottom edges count as inside, the right and top edges do not: a width of 60 accepts x from 0
// to just below 60.
bool inside(sf::Node* node, sf::Touch* touch) {
    const sf::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const sf::Size size = node->getContentSize();
    return p.x >= 0.0f && p.y >= 0.0f && p.x < size.width && p.y < size.height;
}

}  // namespace

TimePropLayer::~TimePropLayer() { forgetStatics(); }

// Runs when the panel is left and again on destruction. The second run finds the own pointers
// null, so it matches only shared pointers that are null already and leaves a newer panel's nodes
// alone.
void TimePropLayer::forgetStatics() {
    // Only what this panel put up; a newer panel may already show its own.
    if (m_btnBg == m_ownBtnBg) m_btnBg = nullptr;
    if (m_timePropCoin == m_ownCoin) m_timePropCoin = nullptr;
    for (int n = 1; n <= kPropCount; ++n) {
        sf::Label*& label = countLabel(n);
        if (label == m_ownCounts[n]) label = nullptr;
        m_ownCounts[n] = nullptr;
        m_buttons[n] = nullptr;
    }
    m_ownBtnBg = nullptr;
    m_ownCoin = nullptr;
}

// Returns the pointer by reference so that callers can set or clear the shared label through it.
// An unknown number gets a dummy that is nulled on each such call, so a write to it does not last.
sf::Label*& TimePropLayer::countLabel(int n) {
    static sf::Label* none = nullptr;
    switch (n) {
        case 1: return bombLbl;
        case 2: return magicLbl;
        case 3: return backTimeLbl;
        case 4: return blackHoleLbl;
        case 5: return scoreAddLbl;
        default: none = nullptr; return none;
    }
}

// buildPopup has to come before initButton, which places its sprites on the prop area made there.
// The currency bar is made first and kept outside the popup, so it survives the popup's removal in
// backMainMenu.
bool TimePropLayer::init() {
    if (!sf::Layer::init()) return false;
    setName("TimePropLayer");
    GAMEDATA* data = GAMEDATA::getInstance();
    // Each opening starts afresh: nothing chosen, no lucky bonus.
    data->m_timeProp1 = 0;
    data->m_timeProp2 = 0;
    data->m_timeProp3 = 0;
    data->m_timeProp4 = 0;
    data->m_scoreAddPercent = 0;
    data->m_timePropCount = 0;
    data->m_luckyScorePercent = 0;
    data->m_luckyCoinPercent = 0;
    // The static count outlives a panel and so needs this reset; m_chosen starts at 0 with each
    // new object.
    selectedPropCount = 0;

    m_topCoin = TopCoin::create(2);
    m_topCoin->setPosition(0.0f, visibleSize().height);
    addChild(m_topCoin, 100);
    buildPopup();
    initButton();
    createRandProp();
    return true;
}

void TimePropLayer::buildPopup() {
    const sf::Size visible = visibleSize();
    m_popup = placed(this, "MainUi/common_popup_bg.png", visible.width / 2.0f, visible.height / 2.0f, "propPopup");
    const sf::Size box = m_popup->getContentSize();
    const float mid = box.width / 2.0f;
    placed(m_popup, "MainUi/TimeProp/selitem_txt_myitem.png", mid, box.height - 30.0f, "propTitle", 1);
    const bool timeMode = GAMEDATA::getInstance()->m_gameMode == GameMode::Time;
    placed(m_popup, timeMode ? "MainUi/HeadUi/menu_btn_timemode_normal.png" : "MainUi/HeadUi/pkselitem_title.png",
           56.0f, box.height - 60.0f, "modePicture", 1);

    sf::Sprite* coinBox = placed(m_popup, "MainUi/TimeProp/coin_bg.png", box.width - 85.0f, box.height - 105.0f, "coinBox", 1);
    const sf::Size coin = coinBox->getContentSize();
    placed(coinBox, "MainUi/game_coin.png", 18.0f, coin.height / 2.0f, "coinIcon");
    // Kept twice: the class-wide pointer may move on to a newer panel, while m_ownCoin stays with
    // this one.
    m_ownCoin = sf::Label::createWithSystemFont("0", "Microsoft Yahei", 24);
    m_timePropCoin = m_ownCoin;
    m_timePropCoin->setName("propCoin");
    m_timePropCoin->setPosition(coin.width / 2.0f + 12.0f, coin.height / 2.0f);
    coinBox->addChild(m_timePropCoin, 1);
    showCoins(GAMEDATA::getInstance()->getCoin());
    StoreLabels::watch(StoreLabels::Kind::Coin, m_timePropCoin);

    m_ownBtnBg = placed(m_popup, "MainUi/TimeProp/bttonBg.png", mid, box.height / 2.0f + 10.0f, "propArea", 1);
    m_btnBg = m_ownBtnBg;

    sf::Sprite* info = placed(m_popup, "MainUi/TimeProp/info_bg.png", mid, 80.0f, "infoBox", 1);
    const sf::Size infoSize = info->getContentSize();
    m_info = placed(info, "MainUi/TimeProp/selitem_txt_null.png", infoSize.width / 2.0f, infoSize.height / 2.0f, "infoPicture");
    sf::Label* hint = sf::Label::createWithSystemFont(getWord("timeProp2"), "Microsoft Yahei", 16);
    hint->setName("infoHint");
    hint->setColor(kPriceColour);
    hint->setPosition(mid, 80.0f + infoSize.height / 2.0f + 16.0f);
    m_popup->addChild(hint, 1);
}

// Caps the figure, not the purse: 1234567 coins show as 999999. It writes to this panel's own
// label, and does nothing once the popup has gone.
void TimePropLayer::showCoins(int coins) {
    if (m_ownCoin != nullptr) m_ownCoin->setString(std::to_string(std::min(coins, 999999)));
}

// Lays out the three choice slots in an upper row and the five prop buttons below them. Each
// button then gets its picture, price, stock count, a cover if it is locked, and a touch listener.
void TimePropLayer::initButton() {
    GAMEDATA* data = GAMEDATA::getInstance();
    sf::Sprite* propArea = m_ownBtnBg;
    const sf::Size area = propArea->getContentSize();
    placed(propArea, "MainUi/TimeProp/line.png", area.width / 2.0f, 122.0f, "propLine");
    for (int k = 0; k < kMaxChosen; ++k) {
        sf::Sprite* slot = sf::Sprite::create("MainUi/TimeProp/propSelectBg.png");
        slot->setName("propSlot" + std::to_string(k + 1));
        const float width = slot->getContentSize().width;
        // Slots stand one width plus 5 apart: a width of 70 gives x = 50, 125 and 200.
        slot->setPosition(50.0f + static_cast<float>(k) * (width + 5.0f), 170.0f);
        propArea->addChild(slot, 1, kSlotTag + k);
        m_slots[k] = slot;
        m_slotUsed[k] = false;
    }
    for (int n = 1; n <= kPropCount; ++n) {
        sf::Sprite* button = sf::Sprite::create("MainUi/TimeProp/prop_bg.png");
        button->setName("propButton" + std::to_string(n));
        const sf::Size size = button->getContentSize();
        // Prop numbers start at 1, so n - 1 puts the first button at x = 50.
        button->setPosition(50.0f + static_cast<float>(n - 1) * (size.width + 5.0f), 70.0f);
        propArea->addChild(button, 1);
        m_buttons[n] = button;
        placed(button, format("MainUi/TimeProp/selitem_up%d.png", n), size.width / 2.0f, size.height / 2.0f, "propPicture");

        const int type = data->getPropUseUpType(n);
        // An unknown price type is logged and shows no price; pay then refuses the prop as soon as
        // its stock is empty.
        if (type == kPriceCoins || type == kPriceDiamonds) {
            sf::Sprite* icon = placed(button, type == kPriceDiamonds ? "MainUi/game_diamond.png" : "MainUi/game_coin.png",
                                      size.width / 2.0f - 16.0f, -12.0f, "priceIcon");
            icon->setScale(0.7f);
            sf::Label* price = sf::Label::createWithSystemFont(std::to_string(data->getPropUseUpNum(n)), "Microsoft Yahei", 14);
            price->setName("price");
            price->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
            price->setColor(kPriceColour);
            price->setPosition(size.width / 2.0f - 4.0f, -12.0f);
            button->addChild(price);
        } else {
            std::fprintf(stderr, "starfold: prop %d has price type %d; it can be taken from stock only\n", n, type);
        }

        sf::Label* count = sf::Label::createWithSystemFont(std::to_string(stockOf(n)), "Microsoft Yahei", 16);
        count->setName("propCount");
        count->setColor(kCountColour);
        // On a dark well of its own: the red figure would fade on the light prop pictures.
        sf::Sprite* well = placed(button, "MainUi/TimeProp/count_bg.png", size.width - 12.0f, size.height - 12.0f, "propCountWell");
        // Raised above the cover's order of 2 and below the choice mark's 4.
        button->reorderChild(well, 3);
        count->setPosition(well->getContentSize().width / 2.0f, well->getContentSize().height / 2.0f);
        well->addChild(count);
        countLabel(n) = count;
        m_ownCounts[n] = count;

        if (unlocked(n)) {
            // Despite its name, the flag is true when the prop may be used: onPropTouchBegan turns
            // a touch away while it is false.
            data->setTimePropLock(n, true);
        } else {
            count->setVisible(false);
            well->setVisible(false);
            sf::Node* cover = sf::Node::create();
            cover->setName("propCover");
            cover->setContentSize(size);
            // The cover is one node holding shade, lock and level text, so clearPropLock can take
            // them all away by a single tag.
            button->addChild(cover, 2, kCoverTag + n);
            // The button's own shape in shadow, so the cover keeps its rounded corners.
            sf::Sprite* shade = placed(cover, "MainUi/TimeProp/prop_bg.png", size.width / 2.0f, size.height / 2.0f, "propShade");
            shade->setColor(sf::Color3B(0, 0, 0));
            shade->setOpacity(170);
            placed(cover, "MainUi/TimeProp/lock.png", size.width / 2.0f, size.height / 2.0f + 8.0f, "propLock", 1);
            sf::Label* level = sf::Label::createWithSystemFont(format("Lv.%d", data->getPropCondition(n)), "Microsoft Yahei", 14);
            level->setName("propLevel");
            level->setPosition(size.width / 2.0f, 14.0f);
            cover->addChild(level, 1);
        }

        auto* listener = sf::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The prop number is captured by value, because the loop variable is gone when the touch
        // arrives.
        listener->onTouchBegan = [this, n](sf::Touch* t, sf::Event* e) { return onPropTouchBegan(t, e, n); };
        listener->onTouchEnded = [this, n](sf::Touch* t, sf::Event* e) { onPropTouchEnded(t, e, n); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    }
}

// Claims the touch only if it hits this button, the prop is usable and the panel is not being
// left. Returning true is what makes onPropTouchEnded follow.
bool TimePropLayer::onPropTouchBegan(sf::Touch* touch, sf::Event*, int n) {
    if (m_leaving || !inside(m_buttons[n], touch) || !GAMEDATA::getInstance()->getTimePropLock(n)) return false;
    Audio::getInstance()->playButton();
    return true;
}

// Tests neither position nor lock again; the touch was accepted at its start, and createLight
// decides between choosing and taking back.
void TimePropLayer::onPropTouchEnded(sf::Touch*, sf::Event*, int n) { createLight(m_buttons[n], n); }

// The mark on the button is the record of being chosen; there is no separate flag. Once
// forgetStatics has nulled the buttons, the answer is false.
bool TimePropLayer::isChosen(int n) const {
    return n >= 1 && n <= kPropCount && m_buttons[n] != nullptr && m_buttons[n]->getChildByTag(kMarkTag + n) != nullptr;
}

sf::Sprite* TimePropLayer::getPropButton(int n) const { return n >= 1 && n <= kPropCount ? m_buttons[n] : nullptr; }

void TimePropLayer::refreshCount(int n) {
    if (m_ownCounts[n] != nullptr) m_ownCounts[n]->setString(std::to_string(stockOf(n)));
}

// 0 stands for no prop and shows the neutral picture.
void TimePropLayer::showInfo(int n) {
    if (m_info == nullptr) return;
    m_info->setTexture(n == 0 ? "MainUi/TimeProp/selitem_txt_null.png" : format("MainUi/TimeProp/selitem_txt%d.png", n));
}

// The price can be seen in two places, the currency bar and the coin box of the popup, so both are
// rewritten after a payment or refund.
void TimePropLayer::refreshCurrency() {
    if (m_topCoin != nullptr) m_topCoin->refreshCoin();
    showCoins(GAMEDATA::getInstance()->getCoin());
}

// Props 1 to 4 are stored as 1 or 0, whereas prop 5 stores its bonus directly, 10 or 0.
void TimePropLayer::setField(int n, bool chosen) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int flag = chosen ? 1 : 0;
    switch (n) {
        case 1: data->m_timeProp1 = flag; break;
        case 2: data->m_timeProp2 = flag; break;
        case 3: data->m_timeProp3 = flag; break;
        case 4: data->m_timeProp4 = flag; break;
        case 5: data->m_scoreAddPercent = chosen ? 10 : 0; break;
        default: break;
    }
}

// Uses the stock first and charges only when it is empty. With a stock of 2 it drops to 1 and the
// choice records Stock, 1; with no stock and a price of 300 coins it records Coins, 300. The
// choice is written only after the payment has gone through, so refund can rely on it.
bool TimePropLayer::pay(int n, Choice& choice) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int stock = stockOf(n);
    if (stock > 0) {
        setStock(n, stock - 1);
        choice.paid = Paid::Stock;
        choice.amount = 1;
        refreshCount(n);
        return true;
    }
    const int type = data->getPropUseUpType(n);
    // A negative table price is raised to 0, so that paying can never add currency.
    const int price = std::max(data->getPropUseUpNum(n), 0);
    if (type == kPriceDiamonds) {
        {
            // The price and the task progress it earns reach the file together.
            auto batch = data->batch();
            // On a shortage this leaves before the task counter and the choice are touched;
            // leaving the block also ends the batch.
            if (!payOrShowShortage(this, m_topCoin, Currency::Diamond, price)) return false;
            data->setEveryTaskPro(kDiamondPropTask, data->getEveryTaskPro(kDiamondPropTask) + 1);
        }
        choice.paid = Paid::Diamonds;
        choice.amount = price;
        refreshCurrency();
        return true;
    }
    if (type == kPriceCoins) {
        {
            auto batch = data->batch();
            if (!payOrShowShortage(this, m_topCoin, Currency::Coin, price)) return false;
            data->setEveryTaskPro(kCoinPropTask, data->getEveryTaskPro(kCoinPropTask) + 1);
        }
        choice.paid = Paid::Coins;
        choice.amount = price;
        refreshCurrency();
        return true;
    }
    // A price in neither currency: the prop can only come from stock.
    return false;
}

// Reverses pay according to the recorded way of payment, not the current price or stock: a prop
// bought for 300 coins returns 300 coins even if a stock piece has arrived since.
void TimePropLayer::refund(int n, const Choice& choice) {
    GAMEDATA* data = GAMEDATA::getInstance();
    switch (choice.paid) {
        case Paid::Stock:
            // Adds to the stock as it is now, so pieces gained after the choice was made are kept.
            setStock(n, stockOf(n) + 1);
            refreshCount(n);
            break;
        case Paid::Diamonds: {
            auto batch = data->batch();
            data->grant(GAMEDATA::Purse::Diamond, choice.amount);
            data->setEveryTaskPro(kDiamondPropTask, data->getEveryTaskPro(kDiamondPropTask) - 1);
        }
            // Still part of the diamonds case: the brace above closes only the batch, so the
            // display is refreshed after it has ended. The coins case is built the same way.
            refreshCurrency();
            break;
        case Paid::Coins: {
            auto batch = data->batch();
            data->grant(GAMEDATA::Purse::Coin, choice.amount);
            data->setEveryTaskPro(kCoinPropTask, data->getEveryTaskPro(kCoinPropTask) - 1);
        }
            refreshCurrency();
            break;
        case Paid::None: break;
    }
}

// Toggles prop n: a marked button is taken back, an unmarked one is bought. It refuses to act
// while m_leaving is set, which backMainMenu has to work around.
void TimePropLayer::createLight(sf::Sprite* button, int n) {
    if (button == nullptr || n < 1 || n > kPropCount || m_leaving) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    Choice& choice = m_choices[n];
    if (sf::Node* mark = button->getChildByTag(kMarkTag + n)) {
        // The refund comes first because it reads the choice that is reset at the end of this
        // branch; the slot number is needed until then as well.
        refund(n, choice);
        // selectedPropCount, m_chosen and m_timePropCount move together here and on choosing. The
        // limit of three is checked against m_chosen, since the hub can reset the static count.
        --selectedPropCount;
        --m_chosen;
        mark->removeFromParentAndCleanup(true);
        showInfo(0);
        // A choice that has no slot holds -1 and skips this step.
        if (choice.slot >= 0 && choice.slot < kMaxChosen) {
            m_slots[choice.slot]->removeChildByTag(kPictureTag + n, true);
            m_slotUsed[choice.slot] = false;
        }
        --data->m_timePropCount;
        setField(n, false);
        // Back to Paid::None and slot -1, so a stray refund of this entry would return nothing.
        choice = Choice{};
        return;
    }
    // A fourth choice does nothing.
    if (m_chosen >= kMaxChosen) return;
    // Paying into a local leaves the stored entry untouched when the payment fails.
    Choice paid;
    if (!pay(n, paid)) return;
    // Must precede createBattle, which writes the slot number into the stored entry; copying
    // afterwards would overwrite it with -1 and the slot could not be freed later.
    choice = paid;
    ++selectedPropCount;
    ++m_chosen;
    showInfo(n);
    sf::Sprite* mark = sf::Sprite::create("MainUi/TimeProp/selitem_select.png");
    mark->setName("propMark");
    mark->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
    button->addChild(mark, 4, kMarkTag + n);
    createBattle(n);
    ++data->m_timePropCount;
    setField(n, true);
}

// Takes the first free slot and remembers it in the choice. Pictures do not move up when one is
// taken back: with three chosen, freeing slot 1 leaves a gap that the next choice fills.
// createLight has already checked the limit, so a free slot exists.
void TimePropLayer::createBattle(int n) {
    for (int k = 0; k < kMaxChosen; ++k) {
        if (m_slotUsed[k]) continue;
        sf::Sprite* slot = m_slots[k];
        sf::Sprite* picture = sf::Sprite::create(format("MainUi/TimeProp/selitem_up%d.png", n));
        picture->setName("slotPicture");
        picture->setPosition(slot->getContentSize().width / 2.0f, slot->getContentSize().height / 2.0f);
        slot->addChild(picture, 1, kPictureTag + n);
        m_slotUsed[k] = true;
        m_choices[n].slot = k;
        return;
    }
}

// Opens all five props at once: the covers go, the flags are set, and the counts hidden by
// initButton appear with fresh figures. Props that were open already only have their count
// rewritten.
void TimePropLayer::clearPropLock() {
    GAMEDATA* data = GAMEDATA::getInstance();
    for (int n = 1; n <= kPropCount; ++n) {
        if (m_buttons[n] != nullptr) m_buttons[n]->removeChildByTag(kCoverTag + n, true);
        data->setTimePropLock(n, true);
        if (sf::Label* label = m_ownCounts[n]) {
            label->setString(std::to_string(stockOf(n)));
            label->setVisible(true);
            // The count's dark well shows with it.
            if (label->getParent() != nullptr) label->getParent()->setVisible(true);
        }
    }
    refreshCurrency();
}

// Gives the choices back, takes the popup down and then asks the main menu scene for its menu.
// m_leaving stays set from here on, so a second press or a late prop touch does nothing.
void TimePropLayer::backMainMenu() {
    if (m_leaving) return;
    m_leaving = true;
    Audio::getInstance()->playButton();
    // Nothing chosen here can reach a game any more: every choice is given back.
    for (int n = 1; n <= kPropCount; ++n) {
        if (isChosen(n)) {
            // createLight returns at once while m_leaving is set, so the flag is lowered just for
            // this call. Since the prop is marked, the call takes the refund branch.
            m_leaving = false;
            createLight(m_buttons[n], n);
            m_leaving = true;
        }
    }
    // The panel goes; the hub around it is replaced by the title menu.
    if (m_popup != nullptr) {
        // The buttons, slots, labels and lucky box go with the popup, so the pointers into it are
        // nulled right after. forgetStatics does the same for the buttons, the counts and the
        // class-wide pointers.
        m_popup->removeFromParentAndCleanup(true);
        m_popup = nullptr;
        m_info = nullptr;
        m_randBox = nullptr;
        m_randButton = nullptr;
        m_randResult = nullptr;
        for (sf::Sprite*& slot : m_slots) slot = nullptr;
        forgetStatics();
    }
    // Kept as the last step because it replaces the surroundings of this panel; no member is used
    // after it. Without a main menu scene the panel simply stays without its popup.
    if (MainMenuScene* scene = g_pSceneMainMenu) scene->EnterMenuLayer();
}
