/*
 * Builds the whole statistics panel once, in init(), from a single snapshot of the record held in
 * m_stats. init() places the panel picture and walks a top edge down it, handing each build method
 * the height at which its well begins. Those methods write ink lines on their well and give the
 * value labels names. describe() reports the same snapshot, and no method rewrites the labels
 * later, so new figures need a new layer.
 */
#include "game/frontend/stats_layer.h"

#include <nlohmann/json.hpp>

#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/data/daily_record.h"
#include "game/data/word_list.h"
#include "game/frontend/word_button.h"

namespace {

using playstats::StatsMode;

// A line of ink anchored on the left (0), centre (0.5) or right (1) at (x, y).
sf::Label* ink(sf::Node* parent, const std::string& text, float size, bool bold, float anchorX, float x, float y) {
    // inkLabel() anchors its text at the centre, so the anchor is replaced here. With anchorX 1 a
    // number grows leftwards from x, which keeps a column flush right however many digits it has.
    sf::Label* label = inkLabel(text, size, kPanelInk, bold);
    label->setAnchorPoint(sf::Vec2(anchorX, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label, 1);
    return label;
}

// Top edge of the first well under the title, and the gap between wells.
constexpr float kFirstWellTop = 82.0f;
constexpr float kWellGap = 12.0f;

// Right edges of the table's number columns, and the left edge of its mode names.
constexpr float kModeX = 20.0f;
constexpr float kPlayedRight = 196.0f;
constexpr float kBestRight = 292.0f;
constexpr float kAverageRight = 386.0f;

// word is the word-list key of the mode name on screen. name is independent of the word list: it
// begins the names of the row's labels and is the mode's key in describe().
struct ModeRow {
    StatsMode mode;
    const char* word;
    const char* name;
};

// The order here is the order of the rows from top to bottom, and describe() loops over the same
// table. In a well 220 units high the five rows sit at 160, 126, 92, 58 and 24, so a sixth would
// fall below its lower edge.
constexpr ModeRow kModeRows[] = {
    {StatsMode::Level, "statsLevel", "level"},
    {StatsMode::Classic, "statsClassic", "classic"},
    {StatsMode::Time, "statsTime", "time"},
    {StatsMode::Pk, "statsPk", "pk"},
    {StatsMode::Daily, "statsDaily", "daily"},
};

}  // namespace

StatsLayer* StatsLayer::create() {
    auto* layer = new StatsLayer();
    // A layer that fails here is not yet autoreleased, so it is deleted by hand and the caller
    // gets null.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Rounds down to whole units: 59 stays in seconds, 3599 gives 59 minutes and 7260 gives 2 hours 1
// minute. A negative count is shown as 0 seconds. From one hour up the minutes are written even
// when they are 0.
std::string StatsLayer::timeText(int seconds) {
    const int s = seconds > 0 ? seconds : 0;
    if (s < 60) return std::to_string(s) + " " + getWord("statsSeconds");
    // The remainder drops the minutes already told as hours: 11520 seconds are 192 minutes, which
    // leaves 12 beside the 3 hours.
    const int minutes = s / 60 % 60;
    const std::string minuteText = std::to_string(minutes) + " " + getWord("statsMinutes");
    if (s < 3600) return minuteText;
    return daily::groupedNumber(s / 3600) + " " + getWord("statsHours") + " " + minuteText;
}

bool StatsLayer::init() {
    if (!sf::Node::init()) return false;
    // Must come before the build methods, which take their figures from this copy.
    m_stats = playstats::readStats();
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();

    // Dims what lies behind the panel. Depth -1 keeps it under the panel picture, which is added
    // at depth 0.
    addChild(sf::LayerColor::create(sf::Color4B(0, 0, 0, 110)), -1);
    sf::Sprite* panel =
        placePicture(this, "MainUi/Stats/stats_panel_bg.png", visible.width / 2.0f, visible.height / 2.0f);
    panel->setName("statsPanel");
    const sf::Size p = panel->getContentSize();
    sf::Label* title = captionLabel(getWord("statsTitle"), 28);
    title->setName("statsTitle");
    title->setPosition(p.width / 2.0f, p.height - 32.0f);
    panel->addChild(title, 2);

    // y grows upwards, so each step down subtracts the height of the well just built and the gap.
    // The 220 and 84 below must stay twice the 110 and 42 by which buildGames() and buildPk()
    // lower their pictures.
    float top = p.height - kFirstWellTop;
    buildGames(panel, top);
    top -= 220.0f + kWellGap;
    buildPk(panel, top);
    top -= 84.0f + kWellGap;
    buildRecords(panel, top);

    auto* closeButton = sf::MenuItemImage::create("MainUi/common_btn_close_normal.png",
                                                  "MainUi/common_btn_close_click.png", [this](sf::Ref*) { close(); });
    closeButton->setName("statsClose");
    closeButton->setPosition(p.width - 20.0f, 20.0f);
    auto* menu = sf::Menu::create(closeButton);
    // With the menu at the panel's origin, the button's position reads as panel coordinates.
    menu->setPosition(0.0f, 0.0f);
    panel->addChild(menu, 3);
    return true;
}

void StatsLayer::buildGames(sf::Node* panel, float top) {
    sf::Sprite* well =
        placePicture(panel, "MainUi/Stats/stats_games_bg.png", panel->getContentSize().width / 2.0f, top - 110.0f, 2);
    const float h = well->getContentSize().height;
    float y = h - 24.0f;
    ink(well, getWord("statsMode"), 17, false, 0.0f, kModeX, y);
    ink(well, getWord("statsPlayed"), 17, false, 1.0f, kPlayedRight, y);
    ink(well, getWord("statsBestScore"), 17, false, 1.0f, kBestRight, y);
    ink(well, getWord("statsAverage"), 17, false, 1.0f, kAverageRight, y);
    y -= 36.0f;
    for (const ModeRow& row : kModeRows) {
        const playstats::ModeStats& m = m_stats.of(row.mode);
        // Begins the name of each value label, so the level row holds levelGames, levelBest and
        // levelAverage.
        const std::string name = row.name;
        ink(well, getWord(row.word), 20, true, 0.0f, kModeX, y);
        ink(well, daily::groupedNumber(m.games), 20, true, 1.0f, kPlayedRight, y)->setName(name + "Games");
        // Before a mode's first game there is no best or average to tell.
        const std::string none = getWord("statsNone");
        ink(well, m.games > 0 ? daily::groupedNumber(m.best) : none, 20, true, 1.0f, kBestRight, y)
            ->setName(name + "Best");
        ink(well, m.games > 0 ? daily::groupedNumber(m.average()) : none, 20, true, 1.0f, kAverageRight, y)
            ->setName(name + "Average");
        y -= 34.0f;
    }
}

void StatsLayer::buildPk(sf::Node* panel, float top) {
    sf::Sprite* well =
        placePicture(panel, "MainUi/Stats/stats_pk_bg.png", panel->getContentSize().width / 2.0f, top - 42.0f, 2);
    const sf::Size w = well->getContentSize();
    const struct {
        const char* word;
        const char* name;
        int value;
    } columns[] = {
        {"statsWins", "pkWins", m_stats.pkWins},
        {"statsLosses", "pkLosses", m_stats.pkLosses},
        {"statsDraws", "pkDraws", m_stats.pkDraws},
    };
    // Three equal columns, each centred on its third of the well: a width of 420 gives 70, 210 and
    // 350.
    float x = w.width / 6.0f;
    for (const auto& column : columns) {
        ink(well, getWord(column.word), 17, false, 0.5f, x, w.height - 24.0f);
        ink(well, daily::groupedNumber(column.value), 24, true, 0.5f, x, 27.0f)->setName(column.name);
        x += w.width / 3.0f;
    }
}

void StatsLayer::buildRecords(sf::Node* panel, float top) {
    sf::Sprite* well =
        placePicture(panel, "MainUi/Stats/stats_records_bg.png", panel->getContentSize().width / 2.0f, top - 100.0f, 2);
    const sf::Size w = well->getContentSize();
    // The values are text here, not int as in buildPk(), because timeText() words the time played
    // while the others are grouped numbers.
    const struct {
        const char* word;
        const char* name;
        std::string value;
    } rows[] = {
        {"statsBiggestGroup", "biggestGroup", daily::groupedNumber(m_stats.biggestGroup)},
        {"statsBoardsCleared", "boardsCleared", daily::groupedNumber(m_stats.boardsCleared)},
        {"statsLongestStreak", "longestStreak", daily::groupedNumber(m_stats.longestStreak)},
        {"statsPiecesPopped", "piecesPopped", daily::groupedNumber(m_stats.piecesPopped)},
        {"statsTimePlayed", "timePlayed", timeText(m_stats.secondsPlayed)},
    };
    float y = w.height - 26.0f;
    for (const auto& row : rows) {
        ink(well, getWord(row.word), 20, false, 0.0f, kModeX, y);
        // kModeX serves as the right margin too, so the row is inset equally on both sides.
        ink(well, row.value, 22, true, 1.0f, w.width - kModeX, y)->setName(row.name);
        y -= 37.0f;
    }
}

void StatsLayer::onEnter() {
    sf::Node::onEnter();
    sf::swallowAllTouches(this);
}

// Removal comes last because it may destroy this layer; no member may be used after it.
void StatsLayer::close() {
    Audio::getInstance()->playButton();
    removeFromParentAndCleanup(true);
}

// Numbers stay raw here, without grouping, and the time is in seconds. A mode without games still
// gets its best and average as numbers, where the table shows the statsNone word.
void StatsLayer::describe(nlohmann::json& out) const {
    sf::Node::describe(out);
    nlohmann::json modes = nlohmann::json::object();
    for (const ModeRow& row : kModeRows) {
        const playstats::ModeStats& m = m_stats.of(row.mode);
        modes[row.name] = {{"games", m.games}, {"best", m.best}, {"average", m.average()}};
    }
    out["stats"] = {{"modes", modes},
                    {"pkWins", m_stats.pkWins},
                    {"pkLosses", m_stats.pkLosses},
                    {"pkDraws", m_stats.pkDraws},
                    {"biggestGroup", m_stats.biggestGroup},
                    {"boardsCleared", m_stats.boardsCleared},
                    {"longestStreak", m_stats.longestStreak},
                    {"piecesPopped", m_stats.piecesPopped},
                    {"secondsPlayed", m_stats.secondsPlayed}};
}
