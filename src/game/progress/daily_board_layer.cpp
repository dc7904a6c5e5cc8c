/*
 * Settles a finished daily or coded board and shows the result. init() does it in a fixed order:
 * copy the board in play, settle the game, record the outcome, build the share line, then lay out
 * the panel from those values. The copy in m_board serves the date, the code and a retry, so later
 * changes to the board in play do not affect the panel. Retry and OK are the two ways out, and
 * each checks the other's mark so that only one of them takes effect.
 */
#include "game/progress/daily_board_layer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/actions.h"
#include "engine/core/clipboard.h"
#include "engine/core/director.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/data/code_bests.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/board_menu_buttons.h"
#include "game/frontend/board_start.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/word_button.h"
#include "game/progress/settlement_layer.h"
#include "game/progress/settlement_par.h"
#include "game/progress/settlement_rules.h"

namespace {

}  // namespace

bool DailyBoardLayer::init() {
    if (!TBaseLayer::init()) return false;
    const std::optional<BoardInPlay>& played = boardplay::current();
    // With nothing in play m_board keeps its default values and the panel is still built.
    if (played) m_board = *played;
    // The settlement, the day's result and the code's best reach the save in one write.
    auto result = GAMEDATA::getInstance()->batch();
    // A daily game is a classic-rules game: its records and tasks are settled like one.
    const SettlementResult classic = settleGame();
    const int score = classic.finalScore;
    // A negative count means that no end was recorded (retryBoard sets -1), and it is shown as 0.
    const int left = std::max(0, m_board.leftAtEnd);
    m_outcome = daily::recordGame(m_board.dailyDate, m_board.countable, score, left);
    codebests::record(m_board.codeText(), score);
    // The share line tells the day's result; a practice game does not change it.
    const bool hasDay = m_outcome.day.date != 0;
    m_shareLine = daily::shareLine(m_board.dailyDate, hasDay ? m_outcome.day.score : score,
                                   hasDay ? m_outcome.day.left : left, getWord("dailyLeftWord"), m_board.codeText());

    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    const float cx = size.width / 2.0f;
    placePicture(this, "MainUi/common_bg.jpg", cx, size.height / 2.0f);
    sf::Sprite* panel = placePicture(this, "MainUi/Daily/daily_panel_bg.png", cx, 450.0f, 1);
    panel->setName("dailyPanel");
    const sf::Size p = panel->getContentSize();
    const float px = p.width / 2.0f;

    sf::Label* title = captionLabel(getWord("dailyTitle"), 28);
    title->setName("dailyTitle");
    title->setPosition(px, p.height - 32.0f);
    panel->addChild(title, 2);
    // A board without a day has date 0 and gets no date line; the lines below keep their places.
    if (m_board.dailyDate != 0) {
        sf::Label* date = inkLabel(daily::dateText(m_board.dailyDate), 22, kPanelInk, true);
        date->setName("dailyDate");
        date->setPosition(px, p.height - 88.0f);
        panel->addChild(date, 2);
    }
    sf::Label* status = inkLabel(getWord(m_outcome.counted ? "dailyCounted" : "dailyPractice"), 20, kPanelInk, false,
                                 p.width - 60.0f);
    status->setName("dailyStatus");
    status->setPosition(px, p.height - 122.0f);
    panel->addChild(status, 2);

    sf::LabelAtlas* digits = sf::LabelAtlas::create(std::to_string(score), "fonts/game_nums_mid.png", 28, 42, '0');
    digits->setName("dailyScore");
    digits->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    digits->setPosition(px, p.height - 175.0f);
    panel->addChild(digits, 2);

    buildStats(panel);
    // Par in the gap over the share line; its mark right of the score.
    addParLine(panel, GameMode::Classic, score, {sf::Vec2(px, 203.0f), sf::Vec2(px + 130.0f, p.height - 175.0f)});

    sf::Sprite* shareWell = placePicture(panel, "MainUi/Daily/daily_share_bg.png", px, 150.0f, 2);
    // Shown on two lines with the board code on the second, rather than wherever the width
    // breaks it; the copied line stays one line.
    std::string shown = m_shareLine;
    const std::string separator = " \u00b7 ";
    // Only the last separator becomes a line break: "A · B · CODE" turns into "A · B" above
    // "CODE". Without a separator the text stays as it is. The edit is made on a copy, so
    // m_shareLine is untouched.
    if (const std::size_t last = shown.rfind(separator); last != std::string::npos) {
        shown.replace(last, separator.size(), "\n");
    }
    sf::Label* share = inkLabel(shown, 17, kPanelInk, false, shareWell->getContentSize().width - 24.0f);
    share->setName("shareLine");
    share->setPosition(shareWell->getContentSize().width / 2.0f, shareWell->getContentSize().height / 2.0f);
    shareWell->addChild(share, 1);

    auto* copy = wordButton("MainUi/Daily/daily_btn_blue_normal.png", "MainUi/Daily/daily_btn_blue_click.png",
                            getWord("dailyCopy"), 22, [this](sf::Ref*) { copyShareLine(); });
    copy->setName("copyResult");
    // Stays null if the button has no label of that name; copyShareLine tests for that.
    m_copyCaption = dynamic_cast<sf::Label*>(copy->getChildByName("caption"));
    copy->setPosition(px, 76.0f);
    auto* retry = wordButton("MainUi/Daily/daily_btn_green_normal.png", "MainUi/Daily/daily_btn_green_click.png",
                             getWord("retryBoard"), 22, [this](sf::Ref*) { retryBoard(); });
    retry->setName("retryBoard");
    retry->setPosition(cx - 95.0f, 75.0f);
    auto* ok = sf::MenuItemImage::create("MainUi/Settlement/update_btn_ok_normal.png",
                                         "MainUi/Settlement/update_btn_ok_click.png",
                                         [this](sf::Ref*) { enterMainLayer(); });
    ok->setName("ok");
    ok->setPosition(cx + 135.0f, 75.0f);
    // The copy button's position is measured inside the panel, so its menu is a child of the
    // panel. Retry and OK are placed in the layer's coordinates and need a menu of their own.
    auto* panelMenu = sf::Menu::create(copy);
    panelMenu->setPosition(0, 0);
    panel->addChild(panelMenu, 3);
    auto* menu = sf::Menu::create(retry, ok);
    menu->setPosition(0, 0);
    addChild(menu, 3);
    return true;
}

// Reads m_outcome, so the game must have been recorded before this is called.
void DailyBoardLayer::buildStats(sf::Node* panel) {
    const sf::Size p = panel->getContentSize();
    sf::Sprite* well = placePicture(panel, "MainUi/Daily/daily_stats_bg.png", p.width / 2.0f, p.height - 300.0f, 2);
    const sf::Size w = well->getContentSize();
    // The word is the key for the caption text and the name is given to the value's label; the
    // first row shows that the two can differ.
    const struct {
        const char* word;
        const char* name;
        std::string value;
    } rows[] = {
        {"dailyPiecesLeft", "dailyLeft", std::to_string(m_outcome.left)},
        {"dailyBest", "dailyBest", daily::groupedNumber(m_outcome.best)},
        {"dailyStreak", "dailyStreak", std::to_string(m_outcome.streak)},
    };
    // Rows start 30 below the top and go down by 44: in a well 150 high they sit at 120, 76 and
    // 32. A fourth row would need a taller picture.
    float y = w.height - 30.0f;
    for (const auto& row : rows) {
        sf::Label* word = inkLabel(getWord(row.word), 22, kPanelInk, false);
        word->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        word->setPosition(24.0f, y);
        well->addChild(word, 1);
        sf::Label* value = inkLabel(row.value, 24, kPanelInk, true);
        value->setName(row.name);
        // Anchored at its right edge, so values of different lengths end on the same line.
        value->setAnchorPoint(sf::Vec2(1.0f, 0.5f));
        value->setPosition(w.width - 24.0f, y);
        well->addChild(value, 1);
        y -= 44.0f;
    }
}

void DailyBoardLayer::onEnter() {
    TBaseLayer::onEnter();
    // Keeps taps from passing through to what this layer covers.
    sf::swallowAllTouches(this);
}

void DailyBoardLayer::describe(nlohmann::json& out) const {
    TBaseLayer::describe(out);
    // Set after the base has written its keys, so this class name is the one that stays.
    out["class"] = "DailyBoardLayer";
    out["counted"] = m_outcome.counted;
    out["score"] = m_outcome.score;
    out["left"] = m_outcome.left;
    out["best"] = m_outcome.best;
    out["streak"] = m_outcome.streak;
    out["date"] = m_board.dailyDate;
    out["code"] = m_board.codeText();
    out["shareLine"] = m_shareLine;
}

void DailyBoardLayer::copyShareLine() {
    Audio::getInstance()->playButton();
    // Copies the one-line form and not the two-line text on the panel. The caption then keeps the
    // "copied" word, and a further press copies again.
    sf::Clipboard::setText(m_shareLine);
    if (m_copyCaption) m_copyCaption->setString(getWord("dailyCopied"));
}

void DailyBoardLayer::retryBoard() {
    if (m_leaving) return;
    Audio::getInstance()->playButton();
    // Only a successful claim goes on, so a double press starts one game. From then on
    // enterMainLayer sees isStarting() and does nothing.
    if (!m_start.claim()) return;
    BoardInPlay again = m_board;
    // The new game has no end yet, so the old count of left pieces must not be carried into it.
    again.leftAtEnd = -1;
    // The retry can count only if this board could and its day is still today: a daily board
    // finished before midnight and retried after it becomes practice.
    again.countable = again.countable && again.dailyDate == daily::today();
    startBoard(again);
}

// Goes back to the menu once; m_leaving also blocks a retry from then on.
void DailyBoardLayer::enterMainLayer() {
    if (m_leaving || m_start.isStarting()) return;
    m_leaving = true;
    Audio::getInstance()->playButton();
    MainMenuScene* scene = g_pSceneMainMenu;
    // Outside the main menu scene there is no menu to bring back, so the layer just removes
    // itself.
    if (scene == nullptr || getParent() != scene) {
        removeFromParent();
        return;
    }
    // A menu is made only when the scene has neither of its layers and is not already loading one;
    // otherwise a second would be stacked on top.
    if (scene->getMenuLayer() == nullptr && scene->getMainLayer() == nullptr && !scene->isLoading()) {
        scene->EnterMenuLayer();
    }
    // Asked for again, because EnterMenuLayer may have just created it. The board buttons are
    // refreshed before the menu is shown, so they match the result just recorded.
    if (MenuLayer* menu = scene->getMenuLayer()) {
        refreshBoardMenuButtons(menu);
        menu->setVisible(true);
    }
    // Keep this last: the child with this tag can be this very layer, and no member may be touched
    // once it is gone.
    scene->removeChildByTag(kSettlementTag, true);
}
