/*
 * Runs the hub: a background, a bottom bar and the avatar stay, while the Enter methods swap the
 * content page between them. Those methods call clearContent before they add a page, and several
 * pages come from HubScreens, where an empty slot means the screen is not available. startGame
 * branches on the game mode, takes stamina where the mode costs it, and ends in launchGame, which
 * sets m_starting so that later presses do nothing. update keeps the buttons in line with the mode
 * and the open pop-ups.
 */
#include "game/frontend/main_layer.h"

#include <string>

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/overlay.h"
#include "game/data/game_data.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/stamina.h"
#include "game/frontend/top_coin.h"
#include "game/play/game_scene.h"
#include "game/progress/shortage.h"
#include "game/rank/rank_main_layer.h"
#include "game/rank/sprite_button.h"

// Shared by all hubs, so each hub also remembers in m_ownTimePropLayer and m_ownPackageLayer what
// it put up itself.
sf::Node* MainLayer::m_timePropLayer = nullptr;
sf::LayerColor* MainLayer::m_packageLayer = nullptr;

namespace {

const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kDimmed(110, 110, 120);

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

// Screens a page adds over itself as children, rather than as overlays, sit at this z or above.
constexpr int kPageScreenZ = 100;

// Searches depth first, the root included, and returns the first match; a null root gives null, so
// callers can pass a page that is not shown.
sf::Node* findNamed(sf::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->getName() == name) return root;
    for (sf::Node* child : root->getChildren()) {
        if (sf::Node* hit = findNamed(child, name)) return hit;
    }
    return nullptr;
}

// A button picture with its caption centred on it.
sf::MenuItemImage* captionedButton(const char* normal, const char* pressed, const char* caption,
                                   const sf::MenuItem::Callback& callback) {
    sf::MenuItemImage* item = sf::MenuItemImage::create(normal, pressed, callback);
    sf::Sprite* word = sf::Sprite::create(caption);
    const sf::Size size = item->getContentSize();
    word->setPosition(size.width / 2.0f, size.height / 2.0f);
    item->addChild(word, 1);
    // Lets the tint that setItemEnabled puts on the button reach the caption too.
    item->setCascadeColorEnabled(true);
    return item;
}

void setItemEnabled(sf::MenuItemImage* item, bool enabled) {
    // Runs on every update, so it leaves early when there is no button or nothing has changed.
    if (item == nullptr || item->isEnabled() == enabled) return;
    item->setEnabled(enabled);
    item->setColor(enabled ? kWhite : kDimmed);
}

}  // namespace

MainLayer::~MainLayer() {
    // Only what this hub put up; a newer hub may already have its own on show.
    if (m_ownTimePropLayer != nullptr && m_timePropLayer == m_ownTimePropLayer) m_timePropLayer = nullptr;
    // Comparing with the shared pointer matters when a new hub is built before the old one is
    // destroyed: clearing it blindly would lose the new hub's layer.
    if (m_ownPackageLayer != nullptr && m_packageLayer == m_ownPackageLayer) m_packageLayer = nullptr;
}

bool MainLayer::init() {
    if (!TBaseLayer::init()) return false;
    m_packageKind = kStaminaPackage;
    const sf::Size visible = visibleSize();
    sf::Sprite* background = sf::Sprite::create("MainUi/common_bg.jpg");
    background->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(background);
    sf::Sprite* bottomBar = sf::Sprite::create("MainUi/system_bg.png");
    bottomBar->setPosition(visible.width / 2.0f, 20.0f);
    addChild(bottomBar);
    initHead();
    return true;
}

void MainLayer::initHead() {
    m_head = sf::Sprite::create(avatarPicture(GAMEDATA::getInstance()->getHead()));
    const sf::Size size = m_head->getContentSize();
    m_head->setPosition(size.width - 20.0f, size.height - 20.0f);
    addChild(m_head);
    // Without a profile screen the avatar stays a plain picture and takes no touches.
    if (HubScreens::get().profile) {
        spritebutton::attach(m_head, [this]() {
            const auto& profile = HubScreens::get().profile;
            // One profile at a time, even for two fingers on the avatar.
            if (!profile || (m_profile && m_profile->getParent() != nullptr)) return;
            // m_profile stays set after the profile closes, which is why the test above looks at
            // its parent to tell open from closed.
            m_profile = profile(this);
            if (m_profile) openOverlay(this, m_profile.get(), kPopupZ);
        });
    }
}

void MainLayer::setNewHead(int headNumber) {
    if (m_head != nullptr) m_head->setTexture(avatarPicture(headNumber));
}

void MainLayer::setChooserShown(bool shown) {
    // Hides the buttons without removing them, so their place and enabled state are kept for when
    // the chooser closes.
    if (m_startItem != nullptr) m_startItem->setVisible(!shown);
    if (m_pkEnterItem != nullptr) m_pkEnterItem->setVisible(!shown);
}

void MainLayer::onEnter() {
    TBaseLayer::onEnter();
    sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on nothing behind the hub gets it. Once
    // EnterTimeProp clears the flag, touches pass on.
    listener->onTouchBegan = [this](sf::Touch*, sf::Event*) { return m_eventListening; };
    listener->onTouchEnded = [](sf::Touch*, sf::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The buttons follow what input, actions and timers change, so the hub left alone sleeps.
    scheduleWatcherUpdate();
    syncButtons();
}

void MainLayer::onExit() { TBaseLayer::onExit(); }

void MainLayer::update(float) { syncButtons(); }

// ---- Content ------------------------------------------------------------------------------

void MainLayer::clearContent(bool withSearch) {
    // Each page is removed and its pointer set to null together, since the other methods take a
    // non-null pointer to mean that the page is on show. With withSearch false, an open search
    // layer stays.
    if (m_pkSelectLayer != nullptr) {
        m_pkSelectLayer->removeFromParentAndCleanup(true);
        m_pkSelectLayer = nullptr;
    }
    if (m_ownTimePropLayer != nullptr) {
        m_ownTimePropLayer->removeFromParentAndCleanup(true);
        // The shared pointer is cleared only if it still names this hub's layer.
        if (m_timePropLayer == m_ownTimePropLayer) m_timePropLayer = nullptr;
        m_ownTimePropLayer = nullptr;
    }
    if (m_rankMainLayer != nullptr) {
        m_rankMainLayer->removeFromParentAndCleanup(true);
        m_rankMainLayer = nullptr;
    }
    if (m_pkRankLayer != nullptr) {
        m_pkRankLayer->removeFromParentAndCleanup(true);
        m_pkRankLayer = nullptr;
    }
    if (withSearch && m_searchLayer != nullptr) {
        m_searchLayer->removeFromParentAndCleanup(true);
        m_searchLayer = nullptr;
    }
}

void MainLayer::removeStartItem() {
    if (m_startItem == nullptr) return;
    m_startItem->removeFromParentAndCleanup(true);
    m_startItem = nullptr;
}

void MainLayer::removePkEnterItem() {
    if (m_pkEnterItem == nullptr) return;
    m_pkEnterItem->removeFromParentAndCleanup(true);
    m_pkEnterItem = nullptr;
}

void MainLayer::placeStartItem(float menuY, float movedX, float movedY) {
    // An existing button is moved, not built again, and its position counts from its menu, so
    // menuY has no effect here. On a screen 640 wide the leaderboards pass 320 - 250 = 70, which
    // puts the button at 320 + 70 = 390.
    if (m_startItem != nullptr) {
        m_startItem->setPosition(movedX, movedY);
        return;
    }
    m_startItem = captionedButton("MainUi/startgame_btn_normal.png", "MainUi/startgame_btn_click.png",
                                  "MainUi/start_word.png", [this](sf::Ref*) { startGame(); });
    m_startItem->setName("start");
    m_startItem->setScale(0.7f);
    sf::Menu* menu = sf::Menu::create(m_startItem);
    menu->setPosition(visibleSize().width / 2.0f, menuY);
    addChild(menu);
    // A new button starts out enabled, so it is matched to the current mode at once, not at the
    // next update.
    syncButtons();
}

void MainLayer::EnterRankLayer() {
    clearContent(false);
    removePkEnterItem();
    placeStartItem(110.0f, visibleSize().width / 2.0f - 250.0f, 0.0f);
    m_rankMainLayer = RankMainLayer::create();
    if (m_rankMainLayer == nullptr) return;
    addChild(m_rankMainLayer);
    TopCoin* bar = TopCoin::create(2);
    bar->setPosition(0.0f, visibleSize().height);
    // rankBar finds the bar again by this tag, so the tag and the parent must stay as they are.
    m_rankMainLayer->addChild(bar, 1, kRankBarTag);
    m_rankMainLayer->enterRankLayer();
    syncButtons();
}

void MainLayer::EnterTimeProp() {
    const HubScreens& screens = HubScreens::get();
    // Without the prop screen in this build, the current content stays.
    if (!screens.timeProp) return;
    clearContent(false);
    removePkEnterItem();
    placeStartItem(90.0f, visibleSize().width / 2.0f - 250.0f, -30.0f);
    sf::Node* prop = screens.timeProp();
    if (prop != nullptr) {
        addChild(prop);
        m_ownTimePropLayer = prop;
        m_timePropLayer = prop;
    }
    // From here on the hub's own touch listener claims nothing.
    m_eventListening = false;
    syncButtons();
}

void MainLayer::EnterPkRankLayer() {
    clearContent(false);
    removeStartItem();
    // The enter button survives a change of page, so coming back here reuses it where it stands.
    if (m_pkEnterItem == nullptr) {
        m_pkEnterItem = captionedButton("MainUi/pkgame_btn_normal.png", "MainUi/pkgame_btn_click.png",
                                        "MainUi/enter_word.png", [this](sf::Ref*) { EnterPkSelectLayer(); });
        sf::Menu* menu = sf::Menu::create(m_pkEnterItem);
        menu->setPosition(visibleSize().width / 2.0f, 110.0f);
        addChild(menu);
    }
    if (const auto& pkRank = HubScreens::get().pkRank) {
        m_pkRankLayer = pkRank();
        if (m_pkRankLayer != nullptr) {
            addChild(m_pkRankLayer, 0, kPkRankTag);
            TopCoin* bar = TopCoin::create(1);
            bar->setPosition(0.0f, visibleSize().height);
            m_pkRankLayer->addChild(bar, 1, kPkRankBarTag);
        }
    }
    syncButtons();
}

void MainLayer::EnterPkSelectLayer() {
    if (m_starting) return;
    Audio::getInstance()->playButton();
    const auto& pkSelect = HubScreens::get().pkSelect;
    // Leaves before clearContent, so the current page stays when there is no screen to put in its
    // place.
    if (!pkSelect) return;
    clearContent(false);
    m_pkSelectLayer = pkSelect();
    if (m_pkSelectLayer != nullptr) addChild(m_pkSelectLayer);
}

void MainLayer::EnterSearchLayer() {
    const auto& search = HubScreens::get().search;
    if (!search) return;
    // Unlike the other pages this one also removes an open search layer, so starting a search
    // again never stacks two.
    clearContent(true);
    m_searchLayer = search();
    if (m_searchLayer != nullptr) addChild(m_searchLayer);
}

// ---- Start --------------------------------------------------------------------------------

bool MainLayer::canStart() const {
    const HubScreens& screens = HubScreens::get();
    switch (GAMEDATA::getInstance()->m_gameMode) {
        // Once the prop page is up, the second press must go through whatever the slot says, hence
        // the test of m_enterTimeProp.
        case GameMode::Time: return m_enterTimeProp || static_cast<bool>(screens.timeProp);
        case GameMode::Pk: return static_cast<bool>(screens.search);
        default: return true;
    }
}

void MainLayer::syncButtons() {
    setItemEnabled(m_startItem, canStart());
    setItemEnabled(m_pkEnterItem, static_cast<bool>(HubScreens::get().pkSelect));
    syncHomeButton();
}

bool MainLayer::popupOverPage() const {
    if (m_profile && m_profile->getParent() != nullptr) return true;
    for (const sf::Node* page : {static_cast<sf::Node*>(m_rankMainLayer), m_pkRankLayer}) {
        if (page == nullptr) continue;
        for (const sf::Node* child : page->getChildren()) {
            // Two kinds of pop-up count: an overlay, recognised by the anchor it leaves among the
            // page's children, and a screen added as a child at z 100 or above.
            if (overlayOfAnchor(child) != nullptr || child->getLocalZOrder() >= kPageScreenZ) return true;
        }
    }
    return false;
}

// The page's home button lies where the profile's and the tasks' close buttons hang over the
// light dim: hidden while a pop-up is open over the page, so two round buttons never stack.
void MainLayer::syncHomeButton() {
    const bool hide = popupOverPage();
    // Kept hidden every frame a pop-up is open (the page may be rebuilt under it); shown once.
    if (!hide && !m_homeHidden) return;
    // Remembers that buttons were hidden, so the pass after the last pop-up closes shows them once
    // and later passes do no search.
    m_homeHidden = hide;
    for (sf::Node* page : {static_cast<sf::Node*>(m_rankMainLayer), m_pkRankLayer}) {
        if (sf::Node* home = findNamed(page, "homeButton")) home->setVisible(!hide);
    }
}

TopCoin* MainLayer::rankBar() const {
    // Null when the leaderboards are not shown or the tag holds something else; callers must allow
    // for that.
    return m_rankMainLayer != nullptr ? dynamic_cast<TopCoin*>(m_rankMainLayer->getChildByTag(kRankBarTag)) : nullptr;
}

void MainLayer::staminaShort() {
    // The page's bar, when the leaderboards are shown; the store works without one.
    showShortageAndStore(this, rankBar(), Currency::Physical);
}

bool MainLayer::payStamina() {
    // On a shortage nothing is started: the store opens and the caller gets false, which it must
    // treat as the end of the press.
    if (!Stamina::spend(1)) {
        staminaShort();
        return false;
    }
    if (TopCoin* bar = rankBar()) {
        bar->startDownTime(false);
        bar->refreshPhysical();
    }
    return true;
}

void MainLayer::launchGame() {
    // Set before the scene is replaced, so a second press in the same moment already finds it.
    m_starting = true;
    sf::Director::getInstance()->replaceScene([]() -> sf::Scene* { return GameScene::create(); });
}

void MainLayer::launchLevelGame(int levelIndex, int score) {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = GameMode::Level;
    data->init();
    // Level and score are written after init, so the values asked for are the ones that stand. The
    // index is held within the table: with 50 levels, 60 becomes 49 and -3 becomes 0.
    const int last = data->getCheckPointTotal() - 1;
    data->setCurLevel(levelIndex < 0 ? 0 : levelIndex > last ? last : levelIndex);
    data->m_levelScore = score;
    launchGame();
}

void MainLayer::startGame() {
    // A game scene is on its way: later presses of the same moment start nothing more.
    if (m_starting) return;
    if (!canStart()) return;
    Audio::getInstance()->playButton();
    GAMEDATA* data = GAMEDATA::getInstance();
    const HubScreens& screens = HubScreens::get();
    switch (data->m_gameMode) {
        case GameMode::Classic:
            data->init();
            launchGame();
            return;
        case GameMode::Pk:
            // Starts no game itself and leaves m_starting alone, so the button still answers after
            // the search.
            EnterSearchLayer();
            return;
        case GameMode::Time:
            // Time mode takes two presses: the first settles stamina and opens the prop page, the
            // second starts the game.
            if (!m_enterTimeProp) {
                // At 0 this press pays one point. Otherwise nothing is taken, but the player must
                // still hold at least one.
                if (data->getTimeReducePhysical() == 0) {
                    if (!payStamina()) return;
                } else if (Stamina::catchUp().physical < 1) {
                    staminaShort();
                    return;
                }
                // Set before the page is built, because EnterTimeProp ends in syncButtons, which
                // asks canStart.
                m_enterTimeProp = true;
                EnterTimeProp();
                if (m_timePropLayer != nullptr && screens.createRandProp) screens.createRandProp(m_timePropLayer);
                return;
            }
            // With exactly one prop chosen and the offer still due, the package opens instead of
            // the game. m_enterTimeProp stays true, so the next press comes back to this point.
            if (screens.selectedPropCount() == 1 && screens.isShowPackage()) {
                enterPackageLayer();
                return;
            }
            // Puts the round's state back before the launch: the next time game pays again, begins
            // with no prop chosen and may show the package offer.
            data->setTimeReducePhysical(0);
            m_enterTimeProp = false;
            data->init();
            screens.isShowPackage() = true;
            screens.selectedPropCount() = 0;
            launchGame();
            return;
        default:
            // The point is taken before the continue-or-new question; closing it keeps it spent.
            if (!payStamina()) return;
            // A saved level of 2 or more asks the player first; otherwise the game starts at index
            // 0 with score 0.
            if (data->getSaveLevel() > 1) {
                createTipLayer();
                return;
            }
            launchLevelGame(0, 0);
            return;
    }
}
