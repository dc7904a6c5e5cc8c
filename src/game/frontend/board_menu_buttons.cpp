/*
 * Builds the title menu's daily and code buttons as one named menu, and rebuilds that menu when
 * the day's result may have changed. The daily button starts a board straight away and claims a
 * latch first; the code button only opens a screen, which has its own latch for its own start.
 * Both callbacks share the menu's latch, so the code screen cannot open once the daily game is
 * starting.
 */
#include "game/frontend/board_menu_buttons.h"

#include <memory>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "game/app/audio.h"
#include "game/data/daily_record.h"
#include "game/data/word_list.h"
#include "game/frontend/board_start.h"
#include "game/frontend/code_entry_layer.h"
#include "game/frontend/game_start.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/word_button.h"

namespace {

constexpr float kRowY = 120.0f;
constexpr float kLeftX = 148.0f;
constexpr float kRightX = 310.0f;
constexpr int kOverlayZ = 100;

}  // namespace

void openCodeEntry() {
    MainMenuScene* scene = g_pSceneMainMenu;
    // The tag lookup keeps the screen single: while a child with kTag exists, a further tap adds
    // nothing.
    if (scene == nullptr || scene->getChildByTag(CodeEntryLayer::kTag) != nullptr) return;
    if (CodeEntryLayer* entry = CodeEntryLayer::create()) scene->addChild(entry, kOverlayZ, CodeEntryLayer::kTag);
}

void addBoardMenuButtons(sf::Node* menuLayer) {
    // One game per menu, however often the button is tapped.
    auto latch = std::make_shared<GameStartLatch>();
    // The callbacks hold the latch by shared pointer, so it lives as long as the buttons do,
    // beyond the end of this function.
    auto* dailyItem = wordButton("MainUi/MainPage/menu_daily_btn_normal.png", "MainUi/MainPage/menu_daily_btn_click.png",
                                 getWord("dailyButton"), 20, [latch](sf::Ref*) {
                                     Audio::getInstance()->playButton();
                                     if (!latch->claim()) return;
                                     startBoard(todaysDailyBoard());
                                 });
    dailyItem->setName("dailyButton");
    dailyItem->setPosition(kLeftX, kRowY);
    const daily::DayResult today = daily::resultOf(daily::today());
    // A date of 0 means there is no result for today, and the button keeps its plain one-line
    // caption.
    if (today.date != 0) {
        // Played today: the caption moves up for the day's score under it.
        sf::Node* caption = dailyItem->getChildByName("caption");
        const sf::Size s = dailyItem->getContentSize();
        if (auto* label = dynamic_cast<sf::Label*>(caption)) {
            label->setSystemFontSize(17);
            label->setPositionY(s.height / 2.0f + 10.0f);
        }
        sf::Label* score = captionLabel(daily::groupedNumber(today.score), 14);
        score->setName("dailyToday");
        score->setPosition(s.width / 2.0f, s.height / 2.0f - 14.0f);
        dailyItem->addChild(score, 5);
    }
    auto* codeItem = wordButton("MainUi/MainPage/menu_code_btn_normal.png", "MainUi/MainPage/menu_code_btn_click.png",
                                getWord("codeButton"), 20, [latch](sf::Ref*) {
                                    Audio::getInstance()->playButton();
                                    // Only reads the latch. Claiming it here would leave both
                                    // buttons dead after the code screen is closed.
                                    if (latch->isStarting()) return;
                                    openCodeEntry();
                                });
    codeItem->setName("codeButton");
    codeItem->setPosition(kRightX, kRowY);
    auto* menu = sf::Menu::create(dailyItem, codeItem);
    menu->setName("boardMenu");
    menu->setPosition(0, 0);
    menuLayer->addChild(menu, 1);
}

void refreshBoardMenuButtons(sf::Node* menuLayer) {
    if (menuLayer == nullptr) return;
    // The old menu goes first, so that one "boardMenu" remains; the new one comes with a fresh
    // latch.
    if (sf::Node* old = menuLayer->getChildByName("boardMenu")) old->removeFromParent();
    addBoardMenuButtons(menuLayer);
}
