/*
 * Weighs a game's score against the par held by boardpar and shows the outcome as a line of text,
 * with a mark when the par was met. addParLine() fetches the par, judgePar() does the sums and
 * parLineText() words them.
 */
#include "game/progress/settlement_par.h"

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/app/board_par.h"
#include "game/data/daily_record.h"
#include "game/data/word_list.h"
#include "game/frontend/word_button.h"

// The product is taken in long long because score * 100 outgrows a 32-bit int from 21 474 837 on.
// 3 980 against 4 550 gives 398 000 / 4 550, cut to 87.
ParVerdict judgePar(int par, int score) {
    ParVerdict v;
    v.par = par;
    v.score = score;
    v.mark = score >= par;
    // A par of 0 (a board dealt without a single pair) is met by any score.
    v.percent = par > 0 ? static_cast<int>(static_cast<long long>(score) * 100 / par) : 100;
    return v;
}

std::string parLineText(const ParVerdict& v, const std::string& parWord, const std::string& youWord) {
    const std::string dot = " \u00b7 ";
    return parWord + " " + daily::groupedNumber(v.par) + dot + youWord + " " + daily::groupedNumber(v.score) + dot +
           std::to_string(v.percent) + " %";
}

std::optional<ParVerdict> addParLine(sf::Node* parent, GameMode mode, int score, const ParPlaces& places) {
    const std::optional<boardpar::GamePar> par = boardpar::gamePar();
    // Tested before any node is made, so an empty return means parent was left as it was.
    if (!par || par->mode != mode) return std::nullopt;
    const ParVerdict verdict = judgePar(par->par, score);
    sf::Label* line = inkLabel(parLineText(verdict, getWord("par"), getWord("parYou")), places.lineSize, kPanelInk, true);
    line->setName("parLine");
    line->setPosition(places.line);
    parent->addChild(line, 3);
    if (verdict.mark) {
        sf::Sprite* mark = sf::Sprite::create("MainUi/Settlement/par_mark.png");
        mark->setName("parMark");
        mark->setPosition(places.mark);
        parent->addChild(mark, 3);
    }
    return verdict;
}
