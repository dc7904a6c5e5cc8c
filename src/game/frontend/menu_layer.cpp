/*
 * Builds the title menu and routes its taps. init first settles the player's saved state (weekly
 * check, first name, daily reward) and then lays out the buttons; PK and leaderboards go to the
 * hub through openHub, while single-player puts a mode select on the scene and hides this menu.
 * Pictures that are plain sprites get press and release handlers, where the press decides whether
 * the touch is taken. The gift box is published in a class-wide pointer, and each menu keeps its
 * own copy so that it can tell its box from a newer menu's.
 */
#include "game/app/overlay.h"
#include "game/frontend/menu_layer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/core/actions.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/data/game_data.h"
#include "game/frontend/board_menu_buttons.h"
#include "game/frontend/main_layer_routes.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/single_model_layer.h"
#include "game/frontend/touch_helpers.h"
#include "game/progress/daily_land_layer.h"

// Not owning: the node tree holds the sprite and the layer, and these pointers must be cleared
// when the menu that made them goes.
sf::Sprite* MenuLayer::m_spritePackage = nullptr;
sf::Node* MenuLayer::m_packageLayer = nullptr;

namespace {

// Room left of the gift box where the leaderboard button ends.
constexpr float kPackageTouchInset = 12.0f;

constexpr const char* kSoundOn = "MainUi/MainPage/menu_btn_set_normal.png";
constexpr const char* kSoundOff = "MainUi/MainPage/menu_btn_set_click.png";
// A button whose screen is not in this build is shown greyed out and takes no touches.
const sf::Color3B kDisabledTint(110, 110, 120);

sf::Sprite* greyed(const char* file) {
    sf::Sprite* sprite = sf::Sprite::create(file);
    sprite->setColor(kDisabledTint);
    return sprite;
}

// A menu button with a caption picture centred on it.
sf::MenuItemSprite* captionedButton(const char* normal, const char* pressed, const char* caption,
                                    const sf::MenuItem::Callback& callback) {
    // The third picture is the normal one tinted grey; the item shows it when it is disabled, so
    // no separate artwork is needed.
    auto* item = sf::MenuItemSprite::create(sf::Sprite::create(normal), sf::Sprite::create(pressed), greyed(normal),
                                            callback);
    if (caption != nullptr) {
        auto* word = sf::Sprite::create(caption);
        word->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(word, 5);
    }
    return item;
}

}  // namespace

MenuLayer::~MenuLayer() {
    // A replaced menu can be destroyed after its successor has stored its own box here. Comparing
    // with the private copy keeps the old menu from wiping the new one's pointer.
    if (m_ownPackageButton != nullptr && m_spritePackage == m_ownPackageButton) m_spritePackage = nullptr;
    if (m_ownPackageLayer != nullptr && m_packageLayer == m_ownPackageLayer) m_packageLayer = nullptr;
}

std::string MenuLayer::makePlayerName() {
    GAMEDATA* data = GAMEDATA::getInstance();
    // A draw from the generator is added to the clock's seconds, so two names made within the same
    // second need not start from the same seed.
    sf::Random48::seedPoint(static_cast<long>(sf::Clock::now().seconds) + sf::Random48::next());
    // The first twenty rows, or fewer when the table is shorter.
    const int rows = std::max(1, std::min(20, data->getNameTotal()));
    // Rows are numbered from 1. A table of 12 gives picks from 1 to 12, one of 500 gives 1 to 20,
    // and an empty one still yields row 1. Surname and given name are drawn separately, so they
    // can come from different rows.
    const int a = static_cast<int>(sf::Random48::below(rows)) + 1;
    const int b = static_cast<int>(sf::Random48::below(rows)) + 1;
    return data->getRandSurname(a) + data->getRandName(b);
}

bool MenuLayer::init() {
    if (!TBaseLayer::init()) return false;
    GAMEDATA* data = GAMEDATA::getInstance();
    decideIsUpdate();
    // A time start abandoned on the prop screen must not make a later start free.
    data->setTimeReducePhysical(0);
    if (data->getFirstGame() == 0) {
        const std::string name = makePlayerName();
        // Held to the end of the block, so the first-game mark and the name are both set within
        // one batch. The mark keeps later menus from renaming the player.
        auto naming = data->batch();
        data->setFirstGame(1);
        data->setPlayerName(name.c_str());
    }
    if (data->checkDailyLogin()) {
        // On the menu itself: it opens with the menu, under whatever the scene puts over it
        // (a settlement handed over from a game), and nothing of the menu sits above it.
        if (DailyLandLayer* daily = DailyLandLayer::create()) addChild(daily, kPopupZ);
    }
    m_eventListening = true;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    auto* logo = sf::Sprite::create("MainUi/logo.png");
    logo->setAnchorPoint(sf::Vec2(0.5f, 0.0f));
    logo->setPosition(size.width / 2, size.height - 300);
    addChild(logo);
    initButtonMenu();
    return true;
}

void MenuLayer::decideIsUpdate() { GAMEDATA::getInstance()->decideIsUpdate(); }

void MenuLayer::initButtonMenu() {
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    const float w = size.width;
    const float h = size.height;
    // Asked once for each route, before building, because readiness decides the tint and whether
    // the button responds at all.
    const bool pkReady = canOpenHub(HubRoute::PkLeaderboard);
    const bool rankReady = canOpenHub(HubRoute::Leaderboards);

    auto* pk = captionedButton("MainUi/MainPage/menu_pk_btn_normal.png", "MainUi/MainPage/menu_pk_btn_click.png",
                               "MainUi/MainPage/pk_word.png", [this](sf::Ref*) { enterPkLayer(); });
    pk->setPosition(w / 2, h / 2);
    pk->setEnabled(pkReady);
    if (!pkReady) {
        // Disabling the item swaps only its own picture; the caption is a separate child and would
        // stay bright without this.
        for (sf::Node* child : pk->getChildren()) child->setColor(kDisabledTint);
    }
    auto* single =
        captionedButton("MainUi/MainPage/menu_single_btn_normal.png", "MainUi/MainPage/menu_single_btn_click.png",
                        "MainUi/MainPage/classic_word.png", [this](sf::Ref*) { enterSingleModel(); });
    single->setName("single");
    single->setPosition(w / 2, h / 2 - 100);
    auto* modes = sf::Menu::create(pk, single);
    // With the menu at the origin, the item positions above count as positions in this layer.
    modes->setPosition(0, 0);
    addChild(modes, 1);

    m_rankButton = sf::Sprite::create("MainUi/MainPage/menu_btn_rank.png");
    m_rankButton->setPosition(w / 2, h / 2 - 200);
    auto* rankWord = sf::Sprite::create("MainUi/MainPage/rank_word.png");
    rankWord->setPosition(m_rankButton->getContentSize().width / 2, m_rankButton->getContentSize().height / 2);
    m_rankButton->addChild(rankWord);
    // Lets the grey tint set on the button below reach its caption too.
    m_rankButton->setCascadeColorEnabled(true);
    addChild(m_rankButton, 1);
    if (rankReady) {
        // A short double pulse followed by a three-second rest, 3.4 seconds a round. It runs only
        // when the leaderboards can be opened, so a greyed button stays still.
        m_rankButton->runAction(sf::RepeatForever::create(sf::Sequence::create(
            sf::ScaleTo::create(0.15f, 1.1f), sf::ScaleTo::create(0.15f, 1.0f), sf::ScaleTo::create(0.05f, 1.05f),
            sf::ScaleTo::create(0.05f, 1.0f), sf::DelayTime::create(3.0f))));
        addTouchHandler(
            m_rankButton,
            [this](sf::Touch* touch) {
                if (!touchHitsNode(m_rankButton, touch)) return false;
                Audio::getInstance()->playButton();
                return true;
            },
            [this](sf::Touch*) { enterRankLayer(); });
    } else {
        m_rankButton->setColor(kDisabledTint);
    }

    auto* help = sf::MenuItemImage::create("MainUi/MainPage/menu_btn_help_normal.png",
                                           "MainUi/MainPage/menu_btn_help_click.png",
                                           [this](sf::Ref*) { tipCallBack(); });
    help->setPosition(w / 2, 50);
    auto* about = sf::MenuItemImage::create("MainUi/MainPage/menu_btn_about_normal.png",
                                            "MainUi/MainPage/menu_btn_about_click.png",
                                            [this](sf::Ref*) { aboutCallBack(); });
    about->setPosition(w / 2 + 100, 50);
    auto* corner = sf::Menu::create(help, about);
    corner->setPosition(0, 0);
    addChild(corner, 1);

    // The stored switch is inverted: 0 means sound on, anything else means off.
    const bool soundOff = GAMEDATA::getInstance()->getAudioSwitch() != 0;
    m_audioButton = sf::Sprite::create(soundOff ? kSoundOff : kSoundOn);
    m_audioButton->setPosition(w / 2 + 200, 50);
    addChild(m_audioButton, 1);
    addTouchHandler(
        m_audioButton, [this](sf::Touch* touch) { return onAudioTouchBegan(touch); },
        [this](sf::Touch* touch) { onAudioTouchEnded(touch); });

    // The step counts up with each package taken. Taking the one at step 19 stores 20, and from
    // then on new menus have no gift box.
    if (GAMEDATA::getInstance()->getPackageTime() <= 19) {
        m_spritePackage = sf::Sprite::create("MainUi/Store/package_btn.png");
        m_ownPackageButton = m_spritePackage;
        m_spritePackage->setPosition(w - 50, 150);
        // The gift box takes touches over its right part, clear of the leaderboard button's end.
        const sf::Size box = m_spritePackage->getContentSize();
        // The rectangle is in the box's own coordinates: a box 100 wide takes touches from x 12 to
        // 100 over its full height.
        m_spritePackage->setTouchArea(sf::Rect(kPackageTouchInset, 0.0f, box.width - kPackageTouchInset, box.height));
        addChild(m_spritePackage, 1);
        addTouchHandler(
            m_spritePackage, [this](sf::Touch* touch) { return onPackageTouchBegan(touch); },
            [this](sf::Touch* touch) { onPackageTouchEnded(touch); });
    }
    addBoardMenuButtons(this);
}

void MenuLayer::onEnter() {
    TBaseLayer::onEnter();
    // Gets the flag's address, not its value, so setEventListening can change the outcome later
    // without registering again.
    sf::swallowWhile(this, &m_eventListening);
}

void MenuLayer::onExit() { TBaseLayer::onExit(); }

void MenuLayer::enterPkLayer() {
    Audio::getInstance()->playButton();
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Pk;
    // Stored before the hub is opened, so whatever the hub reads while it is being built is
    // already current. The leaderboard route stores 1 here instead.
    data->setPkOrRankLayer(2);
    // This menu is removed by the swap; the new hub is reached through the scene.
    retain();
    openHub(HubRoute::PkLeaderboard);
    // Balances the retain above, but puts the release off until after this handler has returned,
    // so the menu is not destroyed while its own code is running.
    autorelease();
}

// Plays no sound of its own, unlike the PK entry: the button's press handler has already done so.
void MenuLayer::enterRankLayer() {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (data->getClientStartTime() == 1) data->initLevelRankData();
    data->setPkOrRankLayer(1);
    retain();
    openHub(HubRoute::Leaderboards);
    autorelease();
}

void MenuLayer::enterSingleModel() {
    Audio::getInstance()->playButton();
    MainMenuScene* scene = g_pSceneMainMenu;
    // One mode select at a time, on the scene that shows this menu.
    if (scene == nullptr || scene->getChildByTag(1000) != nullptr) return;
    // Created before the menu is hidden, so a failure leaves the title menu visible and usable.
    SingleModelLayer* modes = SingleModelLayer::create();
    if (modes == nullptr) return;
    setVisible(false);
    // Added to the scene because a child of this hidden menu would be hidden with it. The tag 1000
    // is what the check above looks for.
    scene->addChild(modes, 100, 1000);
}

bool MenuLayer::onAudioTouchBegan(sf::Touch* touch) {
    if (!touchHitsNode(m_audioButton, touch)) return false;
    Audio::getInstance()->playButton();
    const bool soundOff = GAMEDATA::getInstance()->getAudioSwitch() != 0;
    // Only a preview of the other state; the stored switch does not change until the finger lifts.
    m_audioButton->setTexture(soundOff ? kSoundOn : kSoundOff);
    return true;
}

void MenuLayer::onAudioTouchEnded(sf::Touch* touch) {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (touchHitsNode(m_audioButton, touch)) {
        if (data->getAudioSwitch() == 0) {
            data->setAudioSwitch(1);
            Audio::getInstance()->stopBGM();
        } else {
            data->setAudioSwitch(0);
            Audio::getInstance()->playMainBGM();
        }
    }
    // Redrawn from the stored value on both paths. With sound on, a press shows the off picture;
    // lifting on the button stores 1 and keeps it, while lifting elsewhere leaves 0 and brings the
    // on picture back.
    m_audioButton->setTexture(data->getAudioSwitch() != 0 ? kSoundOff : kSoundOn);
}

void MenuLayer::soundSwitched() {
    // Null until initButtonMenu has run, so an early call changes nothing.
    if (m_audioButton != nullptr) {
        m_audioButton->setTexture(GAMEDATA::getInstance()->getAudioSwitch() != 0 ? kSoundOff : kSoundOn);
    }
}

bool MenuLayer::onPackageTouchBegan(sf::Touch* touch) {
    // If another menu has since published its own box, this menu's handler declines the touch and
    // makes no sound.
    if (m_spritePackage == nullptr || m_spritePackage != m_ownPackageButton) return false;
    if (!touchHitsNode(m_spritePackage, touch)) return false;
    Audio::getInstance()->playButton();
    return true;
}

void MenuLayer::onPackageTouchEnded(sf::Touch* touch) {
    // Tested again because the box may have been removed between press and release. Sliding off it
    // before lifting cancels.
    if (m_spritePackage != nullptr && touchHitsNode(m_spritePackage, touch)) enterPackageLayer();
}
