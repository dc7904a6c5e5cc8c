/*
 * Puts the code of the classic game's board, and the best score kept for that code, on the screen
 * in two forms. addBoardCodeCard hangs a lasting card on the pause node it is given, while
 * showBoardBestTip shows a passing tip with the best alone. Both get the board from classicBoard
 * and add nothing when it or the parent node is null.
 */
#include "game/play/board_code_card.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/data/board_in_play.h"
#include "game/data/code_bests.h"
#include "game/data/daily_record.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"

namespace {

sf::Label* cardText(const std::string& text, float size, bool bold) {
    sf::Label* label = sf::Label::createWithSystemFont(text, bold ? "Microsoft Yahei bold" : "Microsoft Yahei", size,
                                                       sf::Size(), sf::TextHAlignment::CENTER);
    label->setTextColor(sf::Color4B(255, 255, 255, 255));
    label->enableOutline(sf::Color4B(34, 30, 80, 255), 2);
    label->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    return label;
}

// The board of the classic-rules game in play, if that is what runs.
const BoardInPlay* classicBoard() {
    // This is a reference to the optional held elsewhere, and the returned pointer leads into it.
    // Callers use it at once and do not keep it, since it would dangle once that board is cleared.
    const std::optional<BoardInPlay>& board = boardplay::current();
    if (GAMEDATA::getInstance()->m_gameMode != GameMode::Classic || !board) return nullptr;
    return &*board;
}

}  // namespace

void addBoardCodeCard(sf::Node* pause) {
    const BoardInPlay* board = classicBoard();
    if (pause == nullptr || board == nullptr) return;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    sf::Sprite* card = sf::Sprite::create("MainUi/Code/code_card_bg.png");
    card->setName("codeCard");
    card->setPosition(visible.width / 2.0f, visible.height / 2.0f - 70.0f);
    pause->addChild(card, 5);
    const sf::Size c = card->getContentSize();
    const std::optional<int> best = codebests::bestOf(board->codeText());
    // With a best score the code moves 13 above the middle and the best line goes 15 below it, 28
    // apart; without one the code stands alone in the centre.
    const float codeY = best ? c.height / 2.0f + 13.0f : c.height / 2.0f;
    sf::Label* code = cardText(getWord("boardCode") + "  " + board->codeText(), 22, true);
    code->setName("codeLine");
    code->setPosition(c.width / 2.0f, codeY);
    card->addChild(code, 1);
    if (best) {
        sf::Label* line = cardText(getWord("codeBest") + " " + daily::groupedNumber(*best), 17, false);
        line->setName("codeBestLine");
        line->setPosition(c.width / 2.0f, c.height / 2.0f - 15.0f);
        card->addChild(line, 1);
    }
}

void showBoardBestTip(sf::Node* layer) {
    const BoardInPlay* board = classicBoard();
    if (layer == nullptr || board == nullptr) return;
    const std::optional<int> best = codebests::bestOf(board->codeText());
    // No best for this code, no tip; the card, by contrast, still shows the code.
    if (!best) return;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    sf::Sprite* tip = sf::Sprite::create("MainUi/Code/code_card_bg.png");
    tip->setName("codeBestTip");
    tip->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    // Lets the text fade together with the picture. The tip removes itself after 1.6 s of rest and
    // 0.4 s of fading, 2 s in all, so the caller has nothing to clean up.
    tip->setCascadeOpacityEnabled(true);
    layer->addChild(tip, 1000);
    const sf::Size c = tip->getContentSize();
    sf::Label* line = cardText(getWord("codeBest") + " " + daily::groupedNumber(*best), 22, true);
    line->setPosition(c.width / 2.0f, c.height / 2.0f);
    tip->addChild(line, 1);
    // Long enough to read, gone before the first move needs the board.
    tip->runAction(sf::Sequence::create(sf::DelayTime::create(1.6f), sf::FadeOut::create(0.4f), sf::RemoveSelf::create()));
}
