/*
 * Builds five stake cards from the stake table in GAMEDATA and turns a tap on a card's button into
 * a paid PK entry. The init method creates the panel first and the rows last, because the rows are
 * sized from the panel and attached to it. Each button's tag carries its row number from buildRow
 * through the touch handlers to chooseRow, which charges the stake, stores the row's values in
 * GAMEDATA and sends the hub on. Row numbers run from 1 to 5, while the arrays behind them start
 * at 0.
 */
#include "game/pk/pk_select_layer.h"

#include <cmath>
#include <string>

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/top_coin.h"
#include "game/frontend/touch_helpers.h"
#include "game/pk/pk_hub.h"
#include "game/pk/pk_pictures.h"
#include "game/progress/shortage.h"

namespace {

constexpr const char* kFont = "Microsoft Yahei";
const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kBlueRim(92, 103, 175);
// The high-roller row's amber, deep enough for white words rimmed in it and for the stake word
// on the row's light gold card.
const sf::Color3B kGoldRim(150, 78, 0);

const sf::Color3B& rimOf(int r) { return r == PkSelectLayer::kRichRow ? kGoldRim : kBlueRim; }

// The same type code decides what chooseRow charges: 1 for diamonds, 0 for coins.
const char* currencyIcon(int type) { return type == 1 ? "MainUi/game_diamond.png" : "MainUi/game_coin.png"; }

// The button starts with this picture and onTouchEnded puts it back, so both go through this one
// function.
const char* normalPicture(int r) {
    return r == PkSelectLayer::kRichRow ? "MainUi/Pk/pk_select_big_normal.png" : "MainUi/Pk/pk_select_small_normal.png";
}

const char* pressedPicture(int r) {
    return r == PkSelectLayer::kRichRow ? "MainUi/Pk/pk_select_big_click.png" : "MainUi/Pk/pk_select_small_click.png";
}

// The left-middle anchor makes a label's x its left edge, so callers can chain items along a line
// by adding the measured width.
sf::Label* outlined(const std::string& text, int r) {
    sf::Label* label = CLabel::textAddOutline(text.c_str(), kFont, 18.0f, kWhite, rimOf(r), 1.0f);
    label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    return label;
}

// An icon and an outlined amount to the right of x on parent, vertically centred on y; returns
// the x just after the amount.
float iconAndAmount(sf::Node* parent, const char* icon, int amount, int r, float x, float y) {
    // Both parts are anchored on their left edge. With an icon 30 wide at x 100, the amount starts
    // at 100 + 30 + 4 = 134.
    sf::Sprite* picture = pk::cachedSprite(icon);
    picture->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    picture->setPosition(x, y);
    parent->addChild(picture);
    sf::Label* figure = outlined(pk::number(amount), r);
    figure->setPosition(x + picture->getContentSize().width + 4.0f, y);
    parent->addChild(figure);
    return figure->getPositionX() + figure->getContentSize().width;
}

}  // namespace

// The depths count down from the panel's top edge, so buildRow subtracts them from the panel's
// height. Rows 1 and 2 are 78 apart, as are 3 and 4; rows 2 and 3 are 110 apart, and their
// midpoint, (228 + 338) / 2 = 283, is kSecondCaptionDepth. Moving either of those two rows means
// moving that caption too. A row outside 1..5 gets 0.
int PkSelectLayer::rowDepth(int r) {
    // Five rows and two captions share the pop-up: rows a card apart, the second caption between
    // rows 2 and 3, and the high-roller row last, all above the pop-up's lower rim.
    static const int kDepths[kRows] = {150, 228, 338, 416, 500};
    return r >= 1 && r <= kRows ? kDepths[r - 1] : 0;
}

bool PkSelectLayer::init() {
    if (!sf::Layer::init()) return false;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    sf::Sprite* background = sf::Sprite::create("MainUi/common_bg.jpg");
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(background);

    // Kept in a member because chooseRow passes it to the payment and refreshes it after a charge.
    // Its order of 100 draws it over the panel.
    m_topCoin = TopCoin::create(1);
    m_topCoin->setPosition(0.0f, size.height);
    addChild(m_topCoin, 100);

    m_panel = pk::cachedSprite("MainUi/common_popup_bg.png");
    m_panel->setPosition(size.width / 2.0f, size.height / 2.0f + 40.0f);
    addChild(m_panel);
    const sf::Size panel = m_panel->getContentSize();

    sf::Label* choose = CLabel::textAddOutline(getWord("pk1").c_str(), kFont, 24.0f, kWhite, kBlueRim, 1.0f);
    // 4 units higher than the rows' rhythm would put it, clear of the first row's button.
    choose->setPosition(panel.width / 2.0f, panel.height - 91.0f);
    // The caption is a child of the panel, so its position is counted inside the panel and moves
    // with it.
    m_panel->addChild(choose);
    sf::Label* winner = CLabel::textAddOutline(getWord("pk2").c_str(), kFont, 24.0f, kWhite, kBlueRim, 1.0f);
    winner->setPosition(panel.width / 2.0f, panel.height - static_cast<float>(kSecondCaptionDepth));
    m_panel->addChild(winner);

    sf::Sprite* title = pk::cachedSprite("MainUi/Pk/select_title.png");
    title->setPosition(panel.width / 2.0f, panel.height - 30.0f);
    m_panel->addChild(title);

    // The normal and pressed pictures are the same, so a press does not change the button's
    // picture.
    auto* back = sf::MenuItemImage::create("MainUi/back_btn.png", "MainUi/back_btn.png", [this](sf::Ref*) { goBack(); });
    // Below the pop-up's right corner, clear of the last row.
    back->setPosition(panel.width - 40.0f, -40.0f);
    sf::Menu* menu = sf::Menu::create(back);
    // With the menu at the panel's origin, the item's position reads as panel coordinates, and its
    // negative y falls below the lower edge.
    menu->setPosition(0.0f, 0.0f);
    m_panel->addChild(menu, 5);

    initBtn();
    return true;
}

// May be called again: a row that is already built is skipped, so no second card or touch listener
// is stacked on the first.
void PkSelectLayer::initBtn() {
    for (int r = 1; r <= kRows; ++r) {
        if (m_rows[r - 1] == nullptr) buildRow(r);
    }
}

// Needs m_panel and a row in 1..5, since r - 1 indexes both arrays without a check here.
// Everything on the card is placed relative to the size of the picture under it.
void PkSelectLayer::buildRow(int r) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const bool rich = r == kRichRow;
    const int type = data->getPkDepleteType(r);
    const sf::Size panel = m_panel->getContentSize();

    sf::Sprite* row = pk::cachedSprite(rich ? "MainUi/Pk/rich_bg.png" : "MainUi/Pk/info_bg.png");
    // Truncating keeps the card off half units: a panel 481 wide has its centre at 240.5, and the
    // card goes to 240.
    row->setPosition(std::trunc(panel.width / 2.0f), std::trunc(panel.height - static_cast<float>(rowDepth(r))));
    m_panel->addChild(row, 1);
    m_rows[r - 1] = row;
    const sf::Size box = row->getContentSize();

    // The picture's name is made from the row number. A larger kRows would need another coin
    // picture and another entry in rowDepth's table, where a missing entry reads as 0.
    sf::Sprite* pile = pk::cachedSprite("MainUi/Pk/coin_" + std::to_string(r) + ".png");
    pile->setPosition(rich ? 85.0f : 50.0f, box.height / 2.0f);
    row->addChild(pile);

    // Stake line: the word, the currency and the amount.
    sf::Label* stakeWord = sf::Label::createWithSystemFont(getWord("pk3"), kFont, 18.0f);
    stakeWord->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    stakeWord->setColor(rimOf(r));
    stakeWord->setPosition(box.width / 2.0f - 85.0f, box.height / 2.0f + 20.0f);
    row->addChild(stakeWord);
    // The icon starts 8 units after the measured end of the word, so a longer word pushes the icon
    // and amount to the right instead of running under them.
    iconAndAmount(row, currencyIcon(type), data->getPkDepleteNum(r), r,
                  stakeWord->getPositionX() + stakeWord->getContentSize().width + 8.0f, stakeWord->getPositionY());

    // Reward strip under it.
    sf::Sprite* strip = pk::cachedSprite(rich ? "MainUi/Pk/reward_tuhao.png" : "MainUi/Pk/reward_bg_long.png");
    strip->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    // The taller high-roller card keeps its strip lower, clear of its bigger button.
    strip->setPosition(box.width / 2.0f - 105.0f, box.height / 2.0f - (rich ? 22.0f : 14.0f));
    row->addChild(strip);
    const sf::Size band = strip->getContentSize();
    sf::Label* rewardWord = outlined(getWord("pk4"), r);
    rewardWord->setPosition(10.0f, band.height / 2.0f);
    strip->addChild(rewardWord);
    // The reward takes the stake's currency icon: one type code covers both amounts.
    iconAndAmount(strip, currencyIcon(type), data->getPkReward(r), r,
                  rewardWord->getPositionX() + rewardWord->getContentSize().width + 6.0f, band.height / 2.0f);

    // A row with 0 here shows no star or multiplier. The 0 is still stored by chooseRow, so it
    // replaces a multiplier left by an earlier choice.
    const int times = data->getPkStarTimes(r);
    if (times > 0) {
        sf::Sprite* honor = pk::cachedSprite("MainUi/Pk/selfpkinfo_honor.png");
        // The star figure and its word end inside the strip.
        honor->setPosition(band.width / 2.0f + 40.0f, band.height / 2.0f);
        strip->addChild(honor);
        sf::Label* multiplier = outlined("X" + pk::number(times), r);
        multiplier->setPosition(band.width / 2.0f + 62.0f, band.height / 2.0f);
        strip->addChild(multiplier);
        sf::Label* starsWord = outlined(getWord("pk5"), r);
        starsWord->setPosition(multiplier->getPositionX() + multiplier->getContentSize().width + 4.0f,
                               band.height / 2.0f);
        strip->addChild(starsWord);
    }

    if (rich) {
        sf::Sprite* title = pk::cachedSprite("MainUi/Pk/tuhao_title.png");
        // On the card's upper edge, above the stake line.
        title->setPosition(box.width / 2.0f, box.height - 7.0f);
        row->addChild(title, 2);
    }

    sf::Sprite* button = pk::cachedSprite(normalPicture(r));
    // The button's centre is set from its own width: on a card 400 wide, a face 120 wide is
    // centred at 400 - 120 + 20 = 300 and ends at 360.
    const sf::Size face = button->getContentSize();
    // Between the stake line and the strip, inside the card (higher it would leave the card).
    button->setPosition(box.width - face.width + 20.0f, box.height / 2.0f + 20.0f);
    // The handlers read the row back from this tag, which lets one pair of them serve all five
    // buttons.
    button->setTag(r);
    row->addChild(button, 3);
    // The words are a child sprite, so they stay in place when a press swaps the button's texture.
    sf::Sprite* caption = pk::cachedSprite(rich ? "MainUi/Pk/pk_word_big.png" : "MainUi/Pk/pk_word_small.png");
    caption->setPosition(face.width / 2.0f, face.height / 2.0f);
    button->addChild(caption);
    m_buttons[r - 1] = button;

    // Each button has its own listener, registered with the button as its node; that is how the
    // shared handlers find the pressed button as the event's target.
    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](sf::Touch* touch, sf::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](sf::Touch* touch, sf::Event* event) { onTouchEnded(touch, event); };
    button->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
}

// Gives null for a row outside 1..5 and for one that is not built yet.
sf::Sprite* PkSelectLayer::getRow(int r) const { return r >= 1 && r <= kRows ? m_rows[r - 1] : nullptr; }

sf::Sprite* PkSelectLayer::getSelectButton(int r) const { return r >= 1 && r <= kRows ? m_buttons[r - 1] : nullptr; }

// Returning false declines the touch, so the matching onTouchEnded comes only for a touch that
// began on the button. A missing event or a target that is not a sprite is declined too.
bool PkSelectLayer::onTouchBegan(sf::Touch* touch, sf::Event* event) {
    auto* button = dynamic_cast<sf::Sprite*>(event != nullptr ? event->getCurrentTarget() : nullptr);
    if (button == nullptr || !touchHitsNode(button, touch)) return false;
    Audio::getInstance()->playButton();
    button->setTexture(pressedPicture(button->getTag()));
    return true;
}

void PkSelectLayer::onTouchEnded(sf::Touch* touch, sf::Event* event) {
    auto* button = dynamic_cast<sf::Sprite*>(event != nullptr ? event->getCurrentTarget() : nullptr);
    if (button == nullptr) return;
    // The normal picture returns before the hit test, so a finger that slid off the button still
    // releases it, though no row is chosen.
    button->setTexture(normalPicture(button->getTag()));
    if (!touchHitsNode(button, touch)) return;
    chooseRow(button->getTag());
}

// Reads the row's values, takes the payment, stores the values, and only then locks the screen and
// moves on.
void PkSelectLayer::chooseRow(int r) {
    // One stake per visit: a second finger or a quick second tap takes nothing more.
    if (m_chosen || r < 1 || r > kRows) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    const int stake = data->getPkDepleteNum(r);
    const int type = data->getPkDepleteType(r);
    const int times = data->getPkStarTimes(r);
    const int reward = data->getPkReward(r);
    if (type == 1 || type == 0) {
        const Currency currency = type == 1 ? Currency::Diamond : Currency::Coin;
        // On a refusal nothing has been stored and m_chosen is still false, so the player can pick
        // another row.
        if (!payOrShowShortage(this, m_topCoin, currency, stake)) return;
        data->m_pkStarTimes = times;
        data->m_pkReward = reward;
        data->m_pkStakeType = type;
        data->m_pkStake = stake;
        // The stake has just been taken, so the bar is refreshed to show the new balance.
        if (m_topCoin != nullptr) m_topCoin->refreshCoin();
    }
    m_chosen = true;
    // Set before the hub moves on, so whatever EnterTimeProp reads already finds the PK mode.
    data->m_gameMode = GameMode::Pk;
    if (MainLayer* hub = pk::hubOf(this)) hub->EnterTimeProp();
}

void PkSelectLayer::goBack() {
    if (m_leaving) return;
    MainLayer* hub = pk::hubOf(this);
    // Without a hub the press does nothing and m_leaving stays false, so a later press can still
    // work.
    if (hub == nullptr) return;
    m_leaving = true;
    Audio::getInstance()->playButton();
    hub->EnterPkRankLayer();
}

// The layer can enter more than once; m_listenerAdded keeps the touch guard to a single
// registration.
void PkSelectLayer::onEnter() {
    sf::Layer::onEnter();
    if (m_listenerAdded) return;
    m_listenerAdded = true;
    // The guard gets the flag's address, not its value, so a later setEventListening needs no new
    // registration. The flag must therefore live as long as the guard uses it.
    sf::swallowWhile(this, &m_eventListening);
}
