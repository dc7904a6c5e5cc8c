#include "game/pk/pk_rank_layer.h"

#include <cmath>
#include <string>

#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/app/overlay.h"
#include "game/data/game_data.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/top_coin.h"
#include "game/frontend/touch_helpers.h"
#include "game/pk/pk_pictures.h"
#include "game/progress/dress_up_layer.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/task_layer.h"
#include "game/rank/sprite_button.h"

namespace {

constexpr const char* kFont = "Microsoft Yahei";
const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kOutline(92, 103, 175);
const sf::Color3B kStarsText(158, 214, 255);
// A deep teal rim: the light blue figures need a dark edge to stand out.
const sf::Color3B kStarsOutline(24, 74, 110);
const sf::Color3B kPlusText(255, 153, 18);
// The orange "+" gets a dark brown rim; the row's blue ink is too light behind orange.
const sf::Color3B kPlusOutline(90, 40, 0);
// "999+" at full size runs past the row's left rim and under the avatar.
constexpr float kCappedPlaceScale = 0.62f;
constexpr float kCappedPlaceX = 38.0f;
// The row's rim on the right, which a long name must stay clear of.
constexpr float kRowTextInset = 12.0f;

sf::Size visible() { return sf::Director::getInstance()->getVisibleSize(); }

}  // namespace

bool PkRankLayer::init() {
    if (!sf::Layer::init()) return false;
    GAMEDATA* data = GAMEDATA::getInstance();
    if (data->getPkRankInit() == 0) {
        // The week's rivals and the flag that says they exist reach the save together.
        auto batch = data->batch();
        data->initPkRankData();
        data->setPkRankInit(1);
    }

    const sf::Size size = visible();
    m_popupBg = pk::cachedSprite("MainUi/common_popup_bg.png");
    m_popupBg->setPosition(size.width / 2.0f, size.height / 2.0f + 20.0f);
    addChild(m_popupBg);
    const sf::Size popup = m_popupBg->getContentSize();

    sf::Sprite* title = pk::cachedSprite("MainUi/Pk/pkrank_title.png");
    title->setPosition(popup.width / 2.0f, popup.height - 30.0f);
    m_popupBg->addChild(title);

    m_homeItem = sf::MenuItemImage::create("MainUi/common_btn_home_normal.png", "MainUi/common_btn_home_click.png",
                                           [this](sf::Ref*) { goHome(); });
    // The hub hides it by this name while a pop-up is open over the page.
    m_homeItem->setName("homeButton");
    const sf::Size button = m_homeItem->getContentSize();
    m_homeItem->setPosition(popup.width - button.width + 20.0f, button.height - 30.0f);
    sf::Menu* menu = sf::Menu::create(m_homeItem);
    menu->setPosition(0.0f, 0.0f);
    m_popupBg->addChild(menu, 1);

    initPkInfo();
    initStreng();
    initDressUp();
    initTask();
    return true;
}

void PkRankLayer::sortRank() { GAMEDATA::getInstance()->sortRank(RankBoard::Pk); }

void PkRankLayer::initPkInfo() {
    if (m_rankList != nullptr) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size popup = m_popupBg->getContentSize();
    m_rankList = sf::Node::create();
    m_rankList->setPosition(popup.width / 2.0f, popup.height);
    m_popupBg->addChild(m_rankList);

    if (data->getPkRankUpdate() == 1) {
        // The sorted rows and the cleared flag reach the save together.
        auto batch = data->batch();
        sortRank();
        data->setPkRankUpdate(0);
    }

    const int c = data->getPkCurRanking();
    if (c >= 1 && c <= 5) {
        for (int place = 1; place <= 5; ++place) createRankCell(m_rankList, data->getPkRankData(place), place, 5);
        return;
    }
    for (int place = 1; place <= 5; ++place) createRankCell(m_rankList, data->getPkRankData(place), place, 6);
    RankData me;
    me.m_head = data->getHead();
    me.m_level = data->getPersonLv();
    me.m_name = data->getPlayerName();
    me.m_score = data->getPkHighestStar();
    createRankCell(m_rankList, me, 6, 6);
}

int PkRankLayer::unrankedPlace(long r) {
    const long n = 5 + (r < 0 ? -r : r) % 9999;
    // Place 5 belongs to the row above; an unranked player is never shown level with it.
    return static_cast<int>(n < 6 ? 6 : n);
}

void PkRankLayer::createRankCell(sf::Node* list, const RankData& row, int place, int rowCount) {
    sf::Random48::seedFromClock();
    const std::string playerName = GAMEDATA::getInstance()->getPlayerName();
    // An unnamed player matches no row, rather than every row still without a name.
    const bool isPlayer = !playerName.empty() && row.m_name == playerName;
    sf::Sprite* cell = pk::cachedSprite(isPlayer ? "MainUi/Pk/player_cell.png" : "MainUi/Pk/cell.png");
    const sf::Size box = cell->getContentSize();
    const float listY = list->getPositionY();
    const float y = rowCount == 6 ? listY - static_cast<float>(place - 1) * (box.height + 3.0f) - 695.0f
                                  : listY - static_cast<float>(place - 1) * (box.height + 16.0f) - 705.0f;
    cell->setPosition(0.0f, std::trunc(y));
    cell->setTag(place);
    list->addChild(cell);

    sf::Sprite* avatar = sf::Sprite::create(pk::headPicture(row.m_head));
    avatar->setPosition(120.0f, box.height / 2.0f);
    cell->addChild(avatar);

    sf::Label* stars = CLabel::textAddOutline(pk::number(row.m_score).c_str(), kFont, 20.0f, kStarsText, kStarsOutline, 1.0f);
    stars->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    stars->setPosition(box.width / 2.0f + 20.0f, box.height / 3.0f);
    cell->addChild(stars);

    sf::Sprite* icon = pk::cachedSprite("MainUi/Pk/selfpkinfo_honor.png");
    icon->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    icon->setPosition(box.width / 2.0f - 30.0f, box.height / 3.0f);
    cell->addChild(icon);

    sf::Label* name = CLabel::textAddOutline(row.m_name.c_str(), kFont, 20.0f, kWhite, kOutline, 1.0f);
    name->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    name->setPosition(box.width / 2.0f - 20.0f, box.height / 2.0f + 18.0f);
    // A long name shrinks to fit the row rather than run past its end.
    const float room = box.width - name->getPositionX() - kRowTextInset;
    if (name->getContentSize().width > room && room > 0.0f) name->setScale(room / name->getContentSize().width);
    cell->addChild(name);

    int shown = place;
    if (place == 6) shown = unrankedPlace(sf::Random48::next());
    const bool capped = shown >= kPlaceShownMax;
    sf::LabelAtlas* digits =
        sf::LabelAtlas::create(capped ? "999" : pk::number(shown), "fonts/rank_place_num.png", 18, 22, '0');
    digits->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    digits->setPosition(capped ? kCappedPlaceX : 40.0f, box.height / 3.0f + (capped ? 13.0f : 0.0f));
    cell->addChild(digits);
    if (capped) {
        // "999+" shrinks to fit between the row's left rim and the avatar.
        digits->setScale(kCappedPlaceScale);
        sf::Label* plus = CLabel::textAddOutline("+", kFont, 30.0f, kPlusText, kPlusOutline, 1.0f);
        plus->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        plus->setPosition(digits->getContentSize().width + 3.0f, digits->getContentSize().height / 2.0f);
        digits->addChild(plus);
    }
}

TopCoin* PkRankLayer::bar() const { return dynamic_cast<TopCoin*>(getChildByTag(kBarTag)); }

sf::Sprite* PkRankLayer::bottomButton(const char* picture, float x, std::function<sf::Node*()> open) {
    sf::Sprite* button = sf::Sprite::create(picture);
    button->setPosition(x, 45.0f);
    spritebutton::fitBottomBarTouch(button);
    addChild(button, 2);
    addTouchHandler(
        button,
        [button](sf::Touch* touch) {
            if (!touchHitsNode(button, touch)) return false;
            Audio::getInstance()->playButton();
            return true;
        },
        [this, open = std::move(open)](sf::Touch*) {
            // One screen at a time: a second finger on a button opens nothing more.
            if (openOverlayOf(this, kOpenScreenTag) != nullptr) return;
            openOverlay(this, open(), kPopupZ, kOpenScreenTag);
        });
    return button;
}

void PkRankLayer::initStreng() {
    if (m_upgradeButton != nullptr) return;
    m_upgradeButton = bottomButton("MainUi/system_intensify_btn.png", visible().width / 2.0f - 38.0f,
                                   []() -> sf::Node* { return StrengLayer::create(); });
}

void PkRankLayer::initDressUp() {
    if (m_skinsButton != nullptr) return;
    m_skinsButton = bottomButton("MainUi/system_change_btn.png", visible().width / 2.0f + 40.0f,
                                 []() -> sf::Node* { return DressUpLayer::create(); });
}

void PkRankLayer::initTask() {
    if (m_taskButton != nullptr) return;
    m_taskButton = bottomButton("MainUi/system_task_btn.png", visible().width / 2.0f - 120.0f,
                                [this]() -> sf::Node* { return TaskLayer::create(bar()); });
}

void PkRankLayer::goHome() {
    // One way out, however often the button is pressed before the menu replaces the hub.
    if (m_leaving) return;
    MainMenuScene* scene = g_pSceneMainMenu;
    if (scene == nullptr) return;
    m_leaving = true;
    Audio::getInstance()->playButton();
    scene->EnterMenuLayer();
}

void PkRankLayer::onEnter() {
    sf::Layer::onEnter();
    if (m_listenerAdded) return;
    m_listenerAdded = true;
    sf::swallowWhile(this, &m_eventListening);
}
