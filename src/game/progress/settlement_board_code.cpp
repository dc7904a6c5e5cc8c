/*
 * Closes a classic game's settlement with a code card and a replay button, both made from the
 * board in boardplay::current(). The score is recorded first, and what that call returns decides
 * which best is shown. The button keeps its own copy of the board, so a tap replays this one
 * whatever current() holds by then.
 */
#include "game/progress/settlement_board_code.h"

#include <memory>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/data/board_in_play.h"
#include "game/data/code_bests.h"
#include "game/data/daily_record.h"
#include "game/data/word_list.h"
#include "game/frontend/board_start.h"
#include "game/frontend/game_start.h"
#include "game/frontend/word_button.h"
#include "game/progress/settlement_rules.h"

void addBoardCodeLines(sf::Node* settlement, const SettlementResult& result) {
    const std::optional<BoardInPlay>& played = boardplay::current();
    if (result.mode != GameMode::Classic || !played) return;
    const BoardInPlay board = *played;
    const std::string code = board.codeText();
    const std::optional<int> before = codebests::record(code, result.finalScore);
    // An empty result counts as 0. A score of 900 shows 1 200 when that was returned, and 900 when
    // nothing was.
    const int best = std::max(result.finalScore, before.value_or(0));

    const float cx = sf::Director::getInstance()->getVisibleSize().width / 2.0f;
    sf::Sprite* card = sf::Sprite::create("MainUi/Code/code_card_bg.png");
    card->setName("codeCard");
    card->setPosition(cx, 245.0f);
    settlement->addChild(card, 6);
    const sf::Size c = card->getContentSize();
    sf::Label* codeLine = captionLabel(getWord("boardCode") + "  " + code, 22);
    codeLine->setName("codeLine");
    codeLine->setPosition(c.width / 2.0f, c.height / 2.0f + 13.0f);
    card->addChild(codeLine, 1);
    sf::Label* bestLine = captionLabel(getWord("codeBest") + " " + daily::groupedNumber(best), 17);
    bestLine->setName("codeBestLine");
    bestLine->setPosition(c.width / 2.0f, c.height / 2.0f - 15.0f);
    card->addChild(bestLine, 1);

    // Copies of the handler share this one latch. A tap whose claim() fails still plays the sound
    // but starts nothing.
    auto latch = std::make_shared<GameStartLatch>();
    auto* retry = wordButton("MainUi/Daily/daily_btn_green_normal.png", "MainUi/Daily/daily_btn_green_click.png",
                             getWord("retryBoard"), 22, [latch, board](sf::Ref*) {
                                 Audio::getInstance()->playButton();
                                 if (!latch->claim()) return;
                                 // The captured board is const inside the handler, so leftAtEnd is
                                 // reset on a fresh copy.
                                 BoardInPlay again = board;
                                 again.leftAtEnd = -1;
                                 startBoard(again);
                             });
    retry->setName("retryBoard");
    retry->setPosition(cx, 70.0f);
    auto* menu = sf::Menu::create(retry);
    menu->setPosition(0, 0);
    settlement->addChild(menu, 20);
}
