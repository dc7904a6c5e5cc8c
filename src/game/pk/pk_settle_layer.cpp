#include "game/pk/pk_settle_layer.h"

#include <cstdlib>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/touch_helpers.h"
#include "game/pk/pk_pictures.h"

namespace {

constexpr const char* kPlayerCountKey = "runPlayerScore";
constexpr const char* kMatchCountKey = "runMatchScore";
constexpr const char* kPopTipKey = "popTip";
constexpr const char* kDrawPicture = "MainUi/Pk/showopponent_vs.png";
const sf::Color3B kRewardText(255, 99, 71);

sf::Size visible() { return sf::Director::getInstance()->getVisibleSize(); }

sf::Sprite* place(sf::Node* parent, const std::string& file, float x, float y, int z = 0) {
    sf::Sprite* sprite = pk::cachedSprite(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}

// A name plate with the name centred on it and the avatar above it.
void playerCard(sf::Node* parent, const std::string& name, int head, float plateY, float headY) {
    const float x = visible().width / 2.0f;
    sf::Sprite* plate = place(parent, "MainUi/Pk/pk_name_bg.png", x, plateY);
    sf::Label* label = sf::Label::createWithSystemFont(name, "Arial", 20.0f);
    label->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    label->setPosition(plate->getContentSize().width / 2.0f, plate->getContentSize().height / 2.0f);
    plate->addChild(label, 1);
    place(parent, pk::headPicture(head), x, headY, 1);
}

}  // namespace

bool PkSettleLayer::init() {
    if (!TBaseLayer::init()) return false;
    const sf::Size size = visible();
    place(this, "MainUi/common_bg.jpg", size.width / 2.0f, size.height / 2.0f);
    buildPlayers();
    initScore();
    return true;
}

void PkSettleLayer::buildPlayers() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size size = visible();
    playerCard(this, data->getPkMatchName(), data->getPkMatchHead(), size.height / 2.0f - 130.0f,
               size.height / 2.0f - 70.0f);
    playerCard(this, data->getPlayerName(), data->getHead(), size.height - 180.0f, size.height - 120.0f);
}

void PkSettleLayer::initScore() {
    // Once per screen: the game is paid here, before any count starts.
    if (m_playerScoreLabel != nullptr) return;
    m_result = settlePkGame(*GAMEDATA::getInstance());
    m_matchScore = m_result.matchScore;

    const sf::Size size = visible();
    m_playerScoreLabel = sf::LabelAtlas::create("0", "fonts/game_nums_mid.png", 28, 42, '0');
    m_playerScoreLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_playerScoreLabel->setPosition(size.width / 2.0f, size.height - 230.0f);
    addChild(m_playerScoreLabel, 1);

    m_matchScoreLabel = sf::LabelAtlas::create("0", "fonts/rank_other_score_num.png", 16, 19, '0');
    m_matchScoreLabel->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    // Drawn at about the player's digit height, so the two scores compare at a glance.
    m_matchScoreLabel->setScale(kMatchScoreScale);
    m_matchScoreLabel->setPosition(size.width / 2.0f, size.height / 2.0f - 190.0f);
    addChild(m_matchScoreLabel, 1);

    // One step per frame: a shorter interval would catch up several steps (and sounds) a frame.
    schedule([this](float dt) { runPlayerScore(dt); }, kPlayerCountKey);
    schedule([this](float dt) { runMatchScore(dt); }, kMatchCountKey);
}

bool PkSettleLayer::stepCount(sf::LabelAtlas* label, int& shown, int target) {
    const int d = target - shown;
    const int size = std::abs(d);
    bool settled = false;
    if (size >= 11) {
        shown += d / 10;
    } else if (size < 3) {
        shown = target;
        settled = true;
    } else {
        shown += d / size;
    }
    label->setString(std::to_string(shown));
    return settled;
}

void PkSettleLayer::runPlayerScore(float) {
    Audio::getInstance()->playAddScore();
    if (!stepCount(m_playerScoreLabel, m_playerShown, m_result.finalScore)) return;
    unschedule(kPlayerCountKey);
    m_playerSettled = true;
    Audio::getInstance()->stopAddScore();
    // A draw is announced once both numbers stand.
    if (m_result.winner > 0 || (m_result.winner == 0 && m_matchSettled)) {
        scheduleOnce([this](float) { popTip(); }, 0.2f, kPopTipKey);
    }
}

void PkSettleLayer::runMatchScore(float) {
    if (!stepCount(m_matchScoreLabel, m_matchShown, m_matchScore)) return;
    unschedule(kMatchCountKey);
    m_matchSettled = true;
    if (m_result.winner < 0 || (m_result.winner == 0 && m_playerSettled)) {
        scheduleOnce([this](float) { popTip(); }, 0.2f, kPopTipKey);
    }
}

void PkSettleLayer::popTip() {
    // One result per game, however the timers met.
    if (m_resultPicture != nullptr) return;
    const sf::Size size = visible();
    m_resultLayer = sf::LayerColor::create(sf::Color4B(0, 0, 0, 96));
    addChild(m_resultLayer, 100);
    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](sf::Touch* touch, sf::Event* event) { return onTipTouchBegan(touch, event); };
    listener->onTouchEnded = [this](sf::Touch* touch, sf::Event* event) { onTipTouchEnded(touch, event); };
    m_resultLayer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_resultLayer);

    const int margin = std::abs(m_result.finalScore - m_matchScore);
    const char* picture = m_result.winner == 0 ? kDrawPicture : pkResultPicture(m_result.winner > 0, margin);
    // The result pictures draw their burst in their upper part, between the opponent's avatar and
    // the player's score; the draw badge is raised to the same band.
    const bool draw = m_result.winner == 0;
    m_resultPicture = place(m_resultLayer, picture, size.width / 2.0f, size.height / 2.0f + (draw ? 55.0f : 0.0f));
    if (draw) {
        const std::string word = getWord("pkDraw");
        if (!word.empty()) {
            sf::Label* label = CLabel::textAddOutline(word.c_str(), "Microsoft Yahei", 24.0f, sf::Color3B(255, 255, 255),
                                                      sf::Color3B(92, 103, 175), 1.0f);
            label->setPosition(size.width / 2.0f, size.height / 2.0f - 15.0f);
            m_resultLayer->addChild(label);
        }
    }
    // Nothing on the dimmed screen says what comes next: a tap anywhere shows the rewards.
    const std::string hint = getWord("tapToContinue");
    if (!hint.empty()) {
        sf::Label* label = CLabel::textAddOutline(hint.c_str(), "Microsoft Yahei", 24.0f, sf::Color3B(255, 255, 255),
                                                  sf::Color3B(92, 103, 175), 1.0f);
        label->setName("tapHint");
        label->setPosition(size.width / 2.0f, 90.0f);
        m_resultLayer->addChild(label);
        label->runAction(sf::RepeatForever::create(
            sf::Sequence::create(sf::FadeTo::create(0.6f, 150), sf::FadeTo::create(0.6f, 255))));
    }
}

bool PkSettleLayer::onTipTouchBegan(sf::Touch* touch, sf::Event*) {
    return m_resultLayer != nullptr && touchHitsNode(m_resultLayer, touch);
}

void PkSettleLayer::onTipTouchEnded(sf::Touch*, sf::Event*) {
    // A second finger on the result ends here too; the reward opens once.
    if (m_resultLayer == nullptr) return;
    sf::LayerColor* layer = m_resultLayer;
    m_resultLayer = nullptr;
    layer->removeFromParentAndCleanup(true);
    createReward();
}

sf::Sprite* PkSettleLayer::rewardPanel(float y, const PkSideLines& lines) {
    // A side that gains and loses nothing (a draw) has no panel to show.
    if (lines.coin.empty() && lines.diamond.empty() && lines.stars.empty()) return nullptr;
    sf::Sprite* panel = place(this, "MainUi/Pk/pkresult_realreward_bg.png", visible().width / 2.0f, y, 2);
    const sf::Size p = panel->getContentSize();
    const struct {
        const std::string* text;
        float x;
        const char* icon;
    } cells[] = {{&lines.coin, 60.0f, "MainUi/game_coin.png"},
                 {&lines.diamond, p.width / 2.0f, "MainUi/game_diamond.png"},
                 {&lines.stars, p.width / 2.0f + 120.0f, "MainUi/Pk/selfpkinfo_honor.png"}};
    for (const auto& cell : cells) {
        if (cell.text->empty()) continue;
        // Which line is which: the currency or the star in front of each change.
        sf::Sprite* icon = place(panel, cell.icon, cell.x - 18.0f, p.height / 2.0f);
        icon->setScale(0.8f);
        sf::Label* label = sf::Label::createWithSystemFont(*cell.text, "Arial", 20.0f);
        label->setColor(kRewardText);
        label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        label->setPosition(cell.x, p.height / 2.0f);
        panel->addChild(label);
    }
    return panel;
}

void PkSettleLayer::createReward() {
    if (m_backItem != nullptr) return;
    const sf::Size size = visible();
    m_playerPanel = rewardPanel(size.height - 280.0f, m_result.player);
    m_matchPanel = rewardPanel(size.height / 2.0f - 250.0f, m_result.opponent);
    // A draw leaves both sides without a panel: the words say why nothing changed.
    if (m_result.winner == 0) {
        const std::string word = getWord("pkDraw");
        if (!word.empty()) {
            sf::Label* note = CLabel::textAddOutline(word.c_str(), "Microsoft Yahei", 24.0f, sf::Color3B(255, 255, 255),
                                                     sf::Color3B(92, 103, 175), 1.0f);
            note->setName("drawNote");
            note->setPosition(size.width / 2.0f, size.height / 2.0f + 50.0f);
            addChild(note, 2);
        }
    }

    m_backItem = sf::MenuItemImage::create("Game/gamepause_back_btn_normal.png", "Game/gamepause_back_btn_click.png",
                                           [this](sf::Ref*) { enterMainLayer(); });
    sf::Sprite* caption = pk::cachedSprite("Game/back_mainscence.png");
    caption->setPosition(m_backItem->getContentSize().width / 2.0f, m_backItem->getContentSize().height / 2.0f);
    m_backItem->addChild(caption);
    sf::Menu* menu = sf::Menu::create(m_backItem);
    menu->setPosition(size.width / 2.0f, 50.0f);
    addChild(menu, 3);
}

void PkSettleLayer::enterMainLayer() {
    // One way out, however often the button is pressed before the menu comes.
    if (m_leaving) return;
    m_leaving = true;
    Audio::getInstance()->playButton();
    MainMenuScene* scene = g_pSceneMainMenu;
    if (scene != nullptr && getParent() == scene) {
        // A scene still loading shows its title menu when the loading ends.
        if (!scene->isLoading()) scene->EnterMenuLayer();
        if (MenuLayer* menu = scene->getMenuLayer()) menu->setVisible(true);
    }
    removeFromParentAndCleanup(true);
}

void PkSettleLayer::onEnter() {
    TBaseLayer::onEnter();
    // The layer may enter again (re-added); its full-screen guard is registered once.
    if (m_listenerAdded) return;
    m_listenerAdded = true;
    sf::swallowAllTouches(this);
}

void PkSettleLayer::onExit() { TBaseLayer::onExit(); }
