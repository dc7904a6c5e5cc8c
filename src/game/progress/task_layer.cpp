#include "game/progress/task_layer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/actions_ease.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/top_coin.h"
#include "game/progress/popup_close_button.h"
#include "game/progress/store_grant.h"

namespace {

const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kInk(92, 103, 175);
// Plain text has no rim of its own: a pale ink that reads on the deep card.
const sf::Color3B kPlainInk(255, 255, 255);
constexpr int kDrawTries = 200;
// The card's rim and soft shadow take this much of its picture's right side.
constexpr float kCardTextInset = 30.0f;

sf::Label* outlined(const std::string& text, float size) {
    return CLabel::textAddOutline(text.c_str(), "Microsoft Yahei", size, kWhite, kInk, 1.0f);
}

sf::Label* plain(const std::string& text, float size) {
    sf::Label* label = sf::Label::createWithSystemFont(text, "Microsoft Yahei", size);
    label->setTextColor(sf::Color4B(kPlainInk, 255));
    return label;
}

bool isTask(int id) { return id >= 1 && id <= GAMEDATA::getInstance()->getTaskTotalNum(); }

}  // namespace

TaskLayer* TaskLayer::create(TopCoin* bar) {
    auto* layer = new TaskLayer();
    if (!layer->initWithBar(bar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TaskLayer::initWithBar(TopCoin* bar) {
    if (!sf::Layer::init()) return false;
    m_topCoin = bar;
    GAMEDATA::getInstance()->resetDailyTask();

    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    addChild(sf::LayerColor::create(sf::Color4B(0, 0, 0, 96)), -1);

    m_panel = sf::Sprite::create("MainUi/Task/task_common_bg.png");
    m_panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(m_panel, 1);
    const sf::Size panel = m_panel->getContentSize();
    sf::Sprite* title = sf::Sprite::create("MainUi/Task/task_title.png");
    title->setPosition(panel.width / 2.0f, panel.height - 30.0f);
    m_panel->addChild(title);
    addPopupCloseButton(m_panel, [this] { close(); });

    initTaskInfo();

    m_panel->setScale(0.0f);
    m_panel->runAction(sf::EaseBackOut::create(sf::ScaleTo::create(0.5f, 1.0f)));
    return true;
}

void TaskLayer::onEnter() {
    sf::Layer::onEnter();
    // The overlay covers the whole screen whatever page it was added to.
    if (sf::Node* parent = getParent()) setPosition(parent->convertToNodeSpace(sf::Vec2(0.0f, 0.0f)));
    // Nothing under the overlay reacts while it is open.
    sf::swallowAllTouches(this);
}

void TaskLayer::reseed() {
    sf::Random48::seedPoint(static_cast<long>(sf::Clock::now().seconds) + sf::Random48::next());
}

int TaskLayer::dayCount() { return std::max(0, GAMEDATA::getInstance()->getDaliyNum()); }

int TaskLayer::drawNextTask() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int count = data->getTaskTotalNum();
    int candidate = 0;
    for (int attempt = 0; attempt < kDrawTries; ++attempt) {
        candidate = static_cast<int>(sf::Random48::below(count)) + 1;
        bool done = false;
        for (int n = 1; n <= kTasksPerDay; ++n) done = done || data->getTodayTaskNum(n) == candidate;
        if (!done) break;
    }
    return candidate;
}

bool TaskLayer::canReceive() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const int n = data->getDaliyNum();
    const int t = data->getCurTask();
    if (n < 1 || n > kTasksPerDay || !isTask(t)) return false;
    return data->getEveryTaskPro(t) >= data->getTaskCondition(t);
}

void TaskLayer::initTaskInfo() {
    reseed();
    GAMEDATA* data = GAMEDATA::getInstance();
    if (m_card != nullptr) m_card->removeFromParent();
    m_card = sf::Sprite::create("MainUi/Task/task_bg.png");
    const sf::Size panel = m_panel->getContentSize();
    m_card->setPosition(panel.width / 2.0f, panel.height / 2.0f - 20.0f);
    m_panel->addChild(m_card, 1);
    const sf::Size card = m_card->getContentSize();

    const int count = data->getTaskTotalNum();
    int n = dayCount();
    if (n <= kTasksPerDay && count < 1) {
        std::fprintf(stderr, "tasks: the task table is empty; no task to offer\n");
        n = kTasksPerDay + 1;
    }
    if (n > kTasksPerDay) {
        sf::Label* done = outlined(getWord("task1"), 24.0f);
        done->setDimensions(card.width - 40.0f, 0.0f);
        done->setPosition(card.width / 2.0f, card.height / 2.0f);
        m_card->addChild(done);
        return;
    }

    if (n == 0 || !isTask(data->getCurTask())) {
        // The day's first task, or a current task the table no longer has: draw one.
        auto dayStart = data->batch();
        if (n == 0) n = 1;
        data->setDaliyNum(n);
        data->setCurTask(drawNextTask());
    }
    const int t = data->getCurTask();
    const int p = data->getEveryTaskPro(t);
    const int g = data->getTaskCondition(t);

    sf::Sprite* icon = sf::Sprite::create(data->getTaskType(t) == 1 ? "MainUi/Task/exchange_diamond.png"
                                                                      : "MainUi/Task/exchange_coin.png");
    icon->setPosition(50.0f, card.height / 2.0f);
    m_card->addChild(icon);
    sf::Label* amount = outlined("X" + std::to_string(data->getTaskNum(t)), 24.0f);
    amount->setPosition(50.0f, card.height / 2.0f - 50.0f);
    m_card->addChild(amount, 100);

    sf::Label* every = outlined(getWord("every"), 24.0f);
    every->setAnchorPoint(sf::Vec2(0.0f, 1.0f));
    every->setPosition(25.0f, card.height - 15.0f);
    m_card->addChild(every);
    sf::Label* ofFive = outlined("(" + std::to_string(n) + "/5)", 24.0f);
    ofFive->setAnchorPoint(sf::Vec2(0.0f, 1.0f));
    ofFive->setPosition(every->getPositionX() + every->getContentSize().width + 2.0f, every->getPositionY());
    m_card->addChild(ofFive);

    const float textX = card.width / 2.0f - 50.0f;
    sf::Label* info = plain(data->getTaskInfo(t), 16.0f);
    // A long description shrinks to stay on one line of the card, above the progress line, and
    // clear of the card's rim and shadow on the right.
    const float room = card.width - textX - kCardTextInset;
    const float width = info->getContentSize().width;
    if (width > room && width > 0.0f) info->setScale(room / width);
    info->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    info->setPosition(textX, card.height / 2.0f + 30.0f);
    m_card->addChild(info, 100);

    sf::Label* progress = plain(getWord("progress"), 16.0f);
    progress->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    progress->setPosition(card.width / 2.0f - 30.0f, card.height / 2.0f + 10.0f);
    m_card->addChild(progress);
    // Past the goal the card reads the goal: "12000/10000" would look like a counting fault.
    sf::Label* figures = plain(":" + std::to_string(std::min(p, g)) + "/" + std::to_string(g), 16.0f);
    figures->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    // The colon's own side bearing makes most of the gap; more reads as a space before it.
    figures->setPosition(progress->getPositionX() + progress->getContentSize().width + 1.0f, progress->getPositionY());
    m_card->addChild(figures);

    sf::Sprite* barBg = sf::Sprite::create("MainUi/Task/exp_bar_bg.png");
    barBg->setPosition(card.width / 2.0f + 55.0f, card.height - 130.0f);
    m_card->addChild(barBg);
    if (sf::ProgressTimer* bar = sf::ProgressTimer::create(sf::Sprite::create("MainUi/Task/exp_bar.png"))) {
        bar->setType(sf::ProgressTimer::Type::BAR);
        bar->setMidpoint(sf::Vec2(0.0f, 0.5f));
        bar->setBarChangeRate(sf::Vec2(1.0f, 0.0f));
        bar->setPercentage(0.0f);
        bar->setPosition(barBg->getContentSize().width / 2.0f, barBg->getContentSize().height / 2.0f);
        barBg->addChild(bar);
        // A goal of 0 (or less) counts as met; the bar never runs past full.
        const float share = g > 0 ? std::clamp(100.0f * static_cast<float>(p) / static_cast<float>(g), 0.0f, 100.0f)
                                  : 100.0f;
        bar->runAction(sf::ProgressTo::create(0.3f, share));
    }

    if (p >= g) {
        sf::MenuItemImage* receive = sf::MenuItemImage::create(
            "MainUi/Task/receive_btn_normal.png", "MainUi/Task/receive_btn_click.png", [this](sf::Ref*) { receiveCallBack(); });
        sf::Sprite* word = sf::Sprite::create("MainUi/Task/receive_word.png");
        word->setPosition(receive->getContentSize().width / 2.0f, receive->getContentSize().height / 2.0f);
        receive->addChild(word, 1);
        receive->setPosition(card.width / 2.0f + 80.0f, card.height - 170.0f);
        sf::Menu* menu = sf::Menu::create(receive);
        menu->setPosition(0.0f, 0.0f);
        m_card->addChild(menu, 10);
    }
}

void TaskLayer::receiveCallBack() {
    Audio::getInstance()->playButton();
    // Only a met goal of today's current task pays: a second tap after the card moved on, or a
    // stale button, finds nothing to receive.
    if (!canReceive()) return;
    reseed();
    GAMEDATA* data = GAMEDATA::getInstance();
    const int t = data->getCurTask();
    const int n = data->getDaliyNum();
    const int amount = data->getTaskNum(t);
    {
        // The reward and the move to the next task land together or not at all.
        auto payout = data->batch();
        data->grant(data->getTaskType(t) == 1 ? GAMEDATA::Purse::Diamond : GAMEDATA::Purse::Coin, amount);
        data->setTodayTaskNum(n, t);
        const int next = drawNextTask();
        data->setDaliyNum(n + 1);
        data->setCurTask(next);
    }
    if (m_topCoin != nullptr) m_topCoin->refreshCoin();
    initTaskInfo();
}

void TaskLayer::close() { removeFromParent(); }
