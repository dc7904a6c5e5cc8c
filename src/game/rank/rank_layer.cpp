/*
 * Shows a ranking page with Time, Classic and Level boards, one visible at a time. init builds the
 * background, the home button, the tabs and then the Time list; selectTab builds the other two
 * lists on first use, and later taps only switch visibility. Rows come from the shared GAMEDATA
 * record, whose tables are generated while its rank-init flag is 0 and re-sorted when a board's
 * update flag is 1. The background must exist before tabs and lists, since both are its children
 * and take their positions from its size.
 */
#include "game/rank/rank_layer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/data/game_data.h"
#include "game/frontend/avatar_view.h"
#include "game/frontend/main_layer_screens.h"
#include "game/rank/sprite_button.h"

namespace {

// The two tab pictures of a board and the game mode that selecting its tab puts into GAMEDATA.
struct TabInfo {
    const char* selected;
    const char* normal;
    GameMode gameMode;
};

// The three boards with a tab, in tab order.
constexpr RankBoard kTabBoards[] = {RankBoard::Time, RankBoard::Classic, RankBoard::Level};

const TabInfo& tabInfo(RankBoard board) {
    // The entry order must match the numeric values 1, 2 and 3 of RankBoard. A value outside that
    // range is clamped, so 0 reads the first entry and 4 the last, never past the array.
    static const TabInfo kTabs[3] = {
        {"MainUi/Rank/rank_time_title_sel.png", "MainUi/Rank/rank_time_title_normal.png", GameMode::Time},
        {"MainUi/Rank/rank_classic_title_sel.png", "MainUi/Rank/rank_classic_title_normal.png", GameMode::Classic},
        {"MainUi/Rank/rank_level_title_sel.png", "MainUi/Rank/rank_level_title_normal.png", GameMode::Level},
    };
    return kTabs[std::clamp(static_cast<int>(board), 1, 3) - 1];
}

const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kOutline(92, 103, 175);
const sf::Color3B kScoreText(158, 214, 255);
// A deep teal rim: the light blue figures need a dark edge to stand out.
const sf::Color3B kScoreOutline(24, 74, 110);
const sf::Color3B kPlusText(255, 153, 18);
// The orange "+" gets a dark brown rim; the row's blue ink is too light behind orange.
const sf::Color3B kPlusOutline(90, 40, 0);
constexpr const char* kFont = "Microsoft Yahei";
// "999+" at full size runs past the row's left rim and under the avatar.
constexpr float kCappedPlaceScale = 0.62f;
constexpr float kCappedPlaceX = 36.0f;
// The row's rim on the right, which a long name must stay clear of.
constexpr float kRowTextInset = 12.0f;

// A long name shrinks to fit the room left on its row rather than run past the row's end.
void fitWidth(sf::Node* label, float room) {
    const float width = label->getContentSize().width;
    // A label 200 wide with 150 of room gets scale 0.75; one that fits keeps its size. A room of
    // zero or less is ignored, as it would give a zero or mirrored scale.
    if (room > 0.0f && width > room) label->setScale(room / width);
}

std::string format(const char* pattern, int value) {
    // Holds 31 characters and the terminator; longer text is cut. The longest pattern used here,
    // the medal path, comes to 28 with its single digit, so a longer path needs a bigger buffer.
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

sf::Sprite* cachedSprite(const char* file) {
    if (sf::Texture* texture = sf::TextureCache::getInstance().addImage(file)) {
        return sf::Sprite::createWithTexture(texture);
    }
    // Reached only when the cache yields no texture; the sprite is then created straight from the
    // file name.
    return sf::Sprite::create(file);
}

// Any board other than Classic or Level falls through to the Time score; the two flag helpers
// below use the same default, so all three agree on which board they mean.
int boardScore(GAMEDATA& data, RankBoard board) {
    switch (board) {
        case RankBoard::Classic: return data.getClassicWeekHighest();
        case RankBoard::Level: return data.getLevelWeekHighest();
        default: return data.getTimeWeekHighest();
    }
}

int updateFlag(GAMEDATA& data, RankBoard board) {
    switch (board) {
        case RankBoard::Classic: return data.getClassicUpdateRank();
        case RankBoard::Level: return data.getLevelUpdateRank();
        default: return data.getTimeUpdateRank();
    }
}

void clearUpdateFlag(GAMEDATA& data, RankBoard board) {
    switch (board) {
        case RankBoard::Classic: data.setClassicUpdateRank(0); break;
        case RankBoard::Level: data.setLevelUpdateRank(0); break;
        default: data.setTimeUpdateRank(0); break;
    }
}

}  // namespace

bool RankLayer::init() {
    if (!sf::Layer::init()) return false;
    GAMEDATA* data = GAMEDATA::getInstance();
    // The Time list is the one visible at first, so the shared mode starts there; selectTab keeps
    // it in step afterwards.
    data->m_gameMode = GameMode::Time;
    if (data->getRankInit() == 0) {
        data->initTimeRankData();
        countGenerated();
    }

    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    m_popupBg = cachedSprite("MainUi/Rank/common_popup_bg.png");
    m_popupBg->setPosition(visible.width / 2.0f, visible.height / 2.0f + 10.0f);
    addChild(m_popupBg);

    m_homeItem = sf::MenuItemImage::create("MainUi/common_btn_home_normal.png", "MainUi/common_btn_home_click.png",
                                           [this](sf::Ref*) { goHome(); });
    // The hub hides it by this name while a pop-up is open over the page.
    m_homeItem->setName("homeButton");
    const sf::Size popup = m_popupBg->getContentSize();
    const sf::Size button = m_homeItem->getContentSize();
    sf::Menu* homeMenu = sf::Menu::create(m_homeItem);
    homeMenu->setPosition(popup.width - button.width + 20.0f, button.height - 40.0f);
    m_popupBg->addChild(homeMenu, 1);
    if (!HubScreens::get().showTitleMenu) {
        // No title menu to go back to in this build.
        m_homeItem->setEnabled(false);
        spritebutton::showDisabled(m_homeItem);
    }

    initButton();
    initTimeList();
    return true;
}

void RankLayer::countGenerated() {
    m_initCount += 1;
    // Three stands for one generation per board: Time in init, Classic and Level in initList. Once
    // the flag is 1, both places use the stored tables instead of generating them.
    if (m_initCount == 3) GAMEDATA::getInstance()->setRankInit(1);
}

void RankLayer::initButton() {
    const sf::Size popup = m_popupBg->getContentSize();
    const float y = popup.height - 5.0f;
    struct Tab {
        RankBoard board;
        // Points at the layer's own tab member, so the loop can store each new sprite where getTab
        // will look for it.
        sf::Sprite** slot;
        int z;
    };
    const Tab tabs[] = {
        {RankBoard::Time, &m_timeTab, 0}, {RankBoard::Classic, &m_classicTab, -1}, {RankBoard::Level, &m_levelTab, -1}};
    for (const Tab& t : tabs) {
        const bool first = t.board == RankBoard::Time;
        sf::Sprite* tab = sf::Sprite::create(first ? tabInfo(t.board).selected : tabInfo(t.board).normal);
        const float half = tab->getContentSize().width / 2.0f;
        // Time sits in the centre, Classic at the right and Level at the left. With a popup 600
        // wide and a tab 160 wide, the centres are 300, 500 and 100.
        const float x = first                           ? popup.width / 2.0f
                        : t.board == RankBoard::Classic ? popup.width - half - 20.0f
                                                        : half + 20.0f;
        tab->setPosition(x, y);
        m_popupBg->addChild(tab, t.z);
        // The board is copied into the callback because t refers to a local array that is gone by
        // the time a tab is tapped.
        spritebutton::attach(tab, [this, board = t.board]() { selectTab(board); });
        *t.slot = tab;
    }
}

sf::Sprite* RankLayer::getTab(RankBoard board) const {
    switch (board) {
        case RankBoard::Time: return m_timeTab;
        case RankBoard::Classic: return m_classicTab;
        case RankBoard::Level: return m_levelTab;
        default: return nullptr;
    }
}

sf::Node* RankLayer::getList(RankBoard board) const {
    switch (board) {
        case RankBoard::Time: return m_timeList;
        case RankBoard::Classic: return m_classicList;
        case RankBoard::Level: return m_levelList;
        default: return nullptr;
    }
}

void RankLayer::selectTab(RankBoard board) {
    // Rejects boards without a tab. The loop below uses all three tab sprites unchecked, so
    // initButton must have run first.
    if (getTab(board) == nullptr) return;
    // Must come before the loop: initList leaves a Classic or Level list hidden, and the loop is
    // what makes it visible.
    if (getList(board) == nullptr) initList(board);
    for (RankBoard b : kTabBoards) {
        getTab(b)->setTexture(b == board ? tabInfo(b).selected : tabInfo(b).normal);
        // The shown tab stands in front of the pop-up's top edge, the others tuck behind it.
        m_popupBg->reorderChild(getTab(b), b == board ? 0 : -1);
        if (sf::Node* list = getList(b)) list->setVisible(b == board);
    }
    GAMEDATA::getInstance()->m_gameMode = tabInfo(board).gameMode;
    m_shownBoard = board;
}

void RankLayer::goHome() {
    // One way out however often the button is pressed before the menu replaces the hub.
    if (m_leaving) return;
    const auto& show = HubScreens::get().showTitleMenu;
    if (!show) return;
    // Set before show() so that a repeated press during the change stops at the first check. It
    // stays unset when there is no menu to show.
    m_leaving = true;
    Audio::getInstance()->playButton();
    show();
}

void RankLayer::initTimeList() { initList(RankBoard::Time); }
void RankLayer::initClassicList() { initList(RankBoard::Classic); }
void RankLayer::initLevelList() { initList(RankBoard::Level); }

void RankLayer::sortRank(RankBoard board) { GAMEDATA::getInstance()->sortRank(board); }

void RankLayer::initList(RankBoard board) {
    // A reference to the member itself, so the assignment further down fills the field that
    // getList reads. The check after it makes each list a one-time build.
    sf::Node*& list = board == RankBoard::Time      ? m_timeList
                      : board == RankBoard::Classic ? m_classicList
                                                    : m_levelList;
    if (list != nullptr) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    // Time is left out because init has already generated its table and counted it.
    if (board != RankBoard::Time && data->getRankInit() == 0) {
        if (board == RankBoard::Classic) {
            data->initClassicRankData();
        } else {
            data->initLevelRankData();
        }
        countGenerated();
    }

    const sf::Size popup = m_popupBg->getContentSize();
    list = sf::Node::create();
    list->setPosition(popup.width / 2.0f, popup.height);
    list->setVisible(board == RankBoard::Time);
    m_popupBg->addChild(list);

    // Sorting has to precede the reads of the player's rank and the rows below, or the list would
    // be built from the old order. With the flag cleared, later builds skip the sort.
    if (updateFlag(*data, board) == 1) {
        // The sorted rows and the cleared flag reach the file together.
        auto batch = data->batch();
        sortRank(board);
        clearUpdateFlag(*data, board);
    }

    const int c = data->getCurRank(board);
    // A rank of 4 gives five rows with the player among them; a rank of 0 or 7 gives the top five
    // plus a sixth row for the player.
    const bool playerInTop = c >= 1 && c <= 5;
    const int rowCount = playerInTop ? 5 : 6;
    for (int place = 1; place <= 5; ++place) {
        createRankCell(list, data->getRankData(board, place), place, rowCount);
    }
    if (!playerInTop) {
        // This row is not taken from the board's table; it is put together from the player's own
        // record and this week's best score.
        RankData me;
        me.m_head = data->getHead();
        me.m_level = data->getPersonLv();
        me.m_name = data->getPlayerName();
        me.m_score = boardScore(*data, board);
        createRankCell(list, me, 6, 6);
    }
}

void RankLayer::createRankCell(sf::Node* list, const RankData& row, int place, int rowCount) {
    // The highlight depends on the name alone, not on the place, so an unnamed player's own sixth
    // row also gets the plain background.
    const std::string playerName = GAMEDATA::getInstance()->getPlayerName();
    // An unnamed player matches no row, not every row that has no name yet.
    const bool isPlayer = !playerName.empty() && row.m_name == playerName;
    sf::Sprite* cell =
        sf::Sprite::create(isPlayer ? "MainUi/Rank/rank_content_bg_1.png" : "MainUi/Rank/rank_content_bg_0.png");
    const sf::Size box = cell->getContentSize();
    // Reads the list's position, so initList has to place the list before adding rows. Six rows
    // are set 3 apart and five rows 16 apart: in a five-row list, place 3 lies two row heights
    // plus 32 below place 1.
    const float listY = list->getPositionY();
    const float y = rowCount == 6 ? listY - static_cast<float>(place - 1) * (box.height + 3.0f) - 600.0f
                                  : listY - static_cast<float>(place - 1) * (box.height + 16.0f) - 610.0f;
    cell->setPosition(0.0f, y);
    cell->setTag(place);
    list->addChild(cell);

    sf::Sprite* head = sf::Sprite::create(avatarPicture(row.m_head));
    head->setPosition(110.0f, box.height / 2.0f);
    cell->addChild(head);

    sf::Label* level = CLabel::textAddOutline(format("LV.%d", row.m_level).c_str(), kFont, 20.0f, kWhite, kOutline, 1.0f);
    level->setPosition(box.width / 2.0f - 2.0f, box.height - level->getContentSize().height - 2.0f);
    cell->addChild(level);

    sf::Label* score =
        CLabel::textAddOutline(format("%d", row.m_score).c_str(), kFont, 20.0f, kScoreText, kScoreOutline, 1.0f);
    score->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    score->setPosition(box.width / 2.0f - 35.0f, box.height / 3.0f - 5.0f);
    cell->addChild(score);

    sf::Label* name = CLabel::textAddOutline(row.m_name.c_str(), kFont, 20.0f, kWhite, kOutline, 1.0f);
    name->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    name->setPosition(box.width / 2.0f + 45.0f, box.height / 2.0f + 12.0f);
    // The room works out to half the row's width less 57: a row 400 wide leaves 143, so a name 286
    // wide is drawn at half size.
    fitWidth(name, box.width - name->getPositionX() - kRowTextInset);
    cell->addChild(name);

    if (place >= 1 && place <= 3) {
        sf::Sprite* medal = sf::Sprite::create(format("MainUi/Rank/rank_place_%d.png", place));
        medal->setPosition(40.0f, box.height / 2.0f);
        cell->addChild(medal);
        // Medal rows end here; only places 4, 5 and 6 go on to get digits.
        return;
    }
    int shown = place;
    if (place == 6) {
        // A place somewhere below the top five; never 5 again, which the row above already reads.
        shown = std::max(6, static_cast<int>(5 + sf::Random48::next() % 9999));
    }
    const bool capped = shown >= kPlaceShownMax;
    // The glyph sheet starts at '0', and '+' comes before it in ASCII, so the plus sign needs a
    // label of its own.
    sf::LabelAtlas* digits = sf::LabelAtlas::create(capped ? "999" : std::to_string(shown),
                                                    "fonts/rank_place_num.png", 18, 22, '0');
    digits->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    digits->setPosition(capped ? kCappedPlaceX : 43.0f, box.height / 3.0f + (capped ? 13.0f : 5.0f));
    cell->addChild(digits);
    if (capped) {
        // "999+" shrinks to fit between the row's left rim and the avatar.
        digits->setScale(kCappedPlaceScale);
        sf::Label* plus = CLabel::textAddOutline("+", kFont, 30.0f, kPlusText, kPlusOutline, 1.0f);
        plus->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        plus->setScale(kCappedPlaceScale);
        // The digits are anchored at their centre, so half their scaled width leads to their right
        // edge. Three digits 18 wide make 54, which puts the plus at 36 + 54 * 0.62 / 2 + 1 =
        // 53.74.
        plus->setPosition(digits->getPositionX() + digits->getContentSize().width * kCappedPlaceScale / 2.0f + 1.0f,
                          digits->getPositionY());
        cell->addChild(plus);
    }
}
