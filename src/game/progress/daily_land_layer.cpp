#include "game/progress/daily_land_layer.h"

#include <cmath>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/shell_bridge.h"
#include "game/progress/daily_reward.h"

namespace {

const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kBlueRim(92, 103, 175);
const sf::Color3B kRedRim(227, 23, 13);
// The tray under the pop-up that holds the two lines of text and the claim buttons.
constexpr float kTrayY = 87.0f;
// The shortage message's centre above the pop-up's bottom: in the strip between the day-7 cell
// and the pop-up's lower frame, where it covers no amount.
constexpr float kShortageAboveBottom = 48.0f;
// The pop-up opens no store on a shortage, so its message is all the player gets: it stays
// readable a moment before it rises a little and fades.
constexpr float kShortageHold = 1.0f;
constexpr float kShortageFade = 0.4f;
constexpr float kShortageRise = 10.0f;

sf::Sprite* addSprite(sf::Node* parent, const char* file, float x, float y, int z = 0) {
    sf::Texture* cached = sf::TextureCache::getInstance().getTextureForKey(file);
    sf::Sprite* sprite = cached ? sf::Sprite::createWithTexture(cached) : sf::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}

sf::Label* outlined(const std::string& text, float size, const sf::Color3B& rim) {
    // A two-unit rim keeps the white figures legible on the pale cells.
    return CLabel::textAddOutline(text.c_str(), "Microsoft Yahei", size, kWhite, rim, 2);
}

}  // namespace

bool DailyLandLayer::init() {
    if (!sf::Layer::init()) return false;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    m_background = addSprite(this, "MainUi/common_bg.jpg", size.width / 2, size.height / 2);
    const sf::Size bg = m_background->getContentSize();
    m_popup = addSprite(m_background, "MainUi/common_popup_bg.png", bg.width / 2, bg.height / 2 + 50);
    const sf::Size p = m_popup->getContentSize();
    addSprite(m_popup, "MainUi/DailyLand/title.png", p.width / 2, p.height - 30);
    m_popup->setScale(0.0f);
    m_popup->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::RotateTo::create(0.5f, 360.0f), sf::EaseBackOut::create(sf::ScaleTo::create(0.5f, 1.0f))),
        sf::CallFunc::create([this] { showButton(); })));
    createReceive();
    return true;
}

void DailyLandLayer::onEnter() {
    sf::Layer::onEnter();
    sf::swallowAllTouches(this);
}

void DailyLandLayer::createReceive() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int today = dailyRewardDay();
    const sf::Size p = m_popup->getContentSize();
    for (int day = 1; day <= 7; ++day) {
        const bool current = day == today;
        // The long day-7 cell has a red version of its own for the day it is on offer: the square
        // red cell stretched over it would blur and hide the gold.
        const char* bgFile = day == 7 ? (current ? "MainUi/DailyLand/big_red_bg.png" : "MainUi/DailyLand/big_bg.png")
                                      : (current ? "MainUi/DailyLand/red_bg.png" : "MainUi/DailyLand/normal_bg.png");
        auto* cell = sf::Sprite::create(bgFile);
        const sf::Size c = cell->getContentSize();
        const int column = day == 7 ? 0 : (day - 1) % 3;
        const int row = (day - 1) / 3;
        const float x = std::round(static_cast<float>(column) * (c.width + 5) + 40);
        const float y = std::round(p.height - static_cast<float>(row) * (c.height + 10) - 160);
        cell->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        cell->setPosition(x, y);
        m_popup->addChild(cell);

        const float midX = c.width / 2;
        const float midY = c.height / 2;
        sf::Sprite* tag = addSprite(cell, "MainUi/DailyLand/normal.png", midX - (day == 7 ? 150 : 30), midY + 30, 2);
        sf::Label* number = outlined(std::to_string(day), 16, kBlueRim);
        number->setPosition(tag->getContentSize().width / 2, tag->getContentSize().height / 2);
        number->setRotation(-45.0f);
        tag->addChild(number);

        const int type = data->getDailyLandType(day);
        if (day < 7) {
            // High enough that the amount below it keeps a clear gap.
            addSprite(cell, type == 0 ? "MainUi/DailyLand/many_coin.png" : "MainUi/DailyLand/many_diamond.png", midX,
                      midY + 9, 1);
        } else {
            addSprite(cell, "MainUi/DailyLand/many_coin_diamond.png", midX - 120, midY + 5, 1);
            addSprite(cell, "MainUi/game_coin.png", midX - 60, midY - 20, 1);
            addSprite(cell, "MainUi/game_diamond.png", midX + 20, midY - 20, 1);
            sf::Label* extra = outlined(std::to_string(data->getDailyLandNum(8)), 20, kBlueRim);
            extra->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
            extra->setPosition(midX + 42, midY - 20);
            cell->addChild(extra, 3);
        }
        sf::Label* amount = outlined(std::to_string(data->getDailyLandNum(day)), 20, current ? kRedRim : kBlueRim);
        if (day < 7) {
            amount->setPosition(midX, 22);
        } else {
            amount->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
            amount->setPosition(midX - 38, midY - 20);
        }
        cell->addChild(amount, 3);
        if (day <= today) addSprite(cell, "MainUi/DailyLand/titch.png", c.width - 30, c.height - 20, 4);
    }
}

void DailyLandLayer::showButton() {
    const float centre = m_background->getContentSize().width / 2;
    // The buttons and their explanation get a plate of their own below the pop-up, rather than
    // floating on the background.
    addSprite(m_background, "MainUi/DailyLand/button_tray.png", centre, kTrayY, 1);
    sf::Label* first = outlined(getWord("dailyLand1"), 20, kBlueRim);
    first->setPosition(centre, 130);
    m_background->addChild(first, 2);
    sf::Label* second = outlined(getWord("dailyLand2"), 18, kBlueRim);
    second->setPosition(centre, 110 - 6);
    m_background->addChild(second, 2);

    auto* normal = sf::MenuItemImage::create("MainUi/DailyLand/normal_receive_normal.png",
                                             "MainUi/DailyLand/normal_receive_click.png",
                                             [this](sf::Ref*) { reveiveCallBack(); });
    auto* word = sf::Sprite::create("MainUi/DailyLand/receive_word.png");
    word->setPosition(normal->getContentSize().width / 2, normal->getContentSize().height / 2);
    normal->addChild(word, 5);
    normal->setName("claim");
    normal->setPosition(centre - 100, 60);
    auto* doubled = sf::MenuItemImage::create("MainUi/DailyLand/double.png", "MainUi/DailyLand/double_danji.png",
                                              [this](sf::Ref*) { reveiveDoubleCallBack(); });
    doubled->setName("claimDouble");
    doubled->setPosition(centre + 100, 60);
    auto* menu = sf::Menu::create(normal, doubled);
    menu->setPosition(0, 0);
    m_background->addChild(menu, 2);
}

void DailyLandLayer::reveiveCallBack() { claim(false); }

void DailyLandLayer::reveiveDoubleCallBack() { claim(true); }

void DailyLandLayer::claim(bool doubled) {
    if (m_claimed) return;
    const DailyClaim result = claimDailyReward(doubled);
    if (result == DailyClaim::NotEnoughDiamonds) {
        showShortage();
        return;
    }
    Audio::getInstance()->playButton();
    m_claimed = true;
    removeFromParent();
}

void DailyLandLayer::showShortage() {
    // A second tap replaces the message rather than stacking another on it.
    if (m_shortageTip && m_shortageTip->getParent() != nullptr) m_shortageTip->removeFromParent();
    sf::Node* tip = showTextFloat(Currency::Diamond, this);
    m_shortageTip = tip;
    if (tip == nullptr || tip->getParent() == nullptr) return;
    tip->setName("TextFloat");
    tip->stopAllActions();
    const float bottom = m_popup->getPositionY() - m_popup->getContentSize().height / 2;
    const sf::Vec2 at = m_background->convertToWorldSpace(sf::Vec2(m_popup->getPositionX(), bottom + kShortageAboveBottom));
    tip->setPosition(tip->getParent()->convertToNodeSpace(at));
    tip->runAction(sf::Sequence::create(
        sf::DelayTime::create(kShortageHold),
        sf::Spawn::create(sf::MoveBy::create(kShortageFade, sf::Vec2(0.0f, kShortageRise)),
                          sf::FadeOut::create(kShortageFade)),
        sf::RemoveSelf::create()));
}
