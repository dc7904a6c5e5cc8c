// What the boards and their pieces put in their state-dump entries. Kept in one file so that
// only this file (not every board's own source) pays for parsing the JSON library.

#include <string>

#include <nlohmann/json.hpp>

#include "game/board/grid.h"
#include "game/board/star.h"
#include "game/board/star_board.h"
#include "game/board/star_matrix.h"
#include "game/board/star_matrix_classic.h"
#include "game/board/star_matrix_time.h"
#include "game/board/two_tap_board.h"

// Each describe here calls its base first and then adds or overwrites keys on the same object, so
// the most derived class has the last word on "class".
void Star::describe(nlohmann::json& out) const {
    sf::Sprite::describe(out);
    out["class"] = "Star";
    out["color"] = m_color;
    out["row"] = m_index_i;
    out["col"] = m_index_j;
    // Written only when non-zero, so a reader must take a missing key as 0.
    if (m_timeProp != 0) {
        out["timeProp"] = m_timeProp;
    }
}

void StarBoard::describe(nlohmann::json& out) const {
    sf::Node::describe(out);
    out["class"] = "StarBoard";
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : m_stars) {
        std::string text;
        for (const Star* s : row) {
            // A null slot counts as kEmpty (-1), which falls outside 0..9 and becomes a dot, while
            // a piece of code 6 becomes '6'. Each slot gives exactly one character, so the columns
            // line up.
            const int code = s != nullptr ? s->getColor() : board::kEmpty;
            text += code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '.';
        }
        rows.push_back(text);
    }
    out["board"] = rows;
    out["left"] = getLeftStarNum();
}

// Leaves "class" at the "StarBoard" its base wrote; StarMatrix and StarMatrixCalssic replace it.
void TwoTapBoard::describe(nlohmann::json& out) const {
    StarBoard::describe(out);
    out["touchState"] = touchState();
    out["selected"] = m_selectedList.size();
    out["highlighted"] = m_highlightList.size();
    out["playOver"] = m_playOver;
    out["needClear"] = m_needClear;
    out["cleared"] = m_cleared;
}

void StarMatrix::describe(nlohmann::json& out) const {
    TwoTapBoard::describe(out);
    out["class"] = "StarMatrix";
    out["tip"] = isTipShown();
    out["countDown"] = m_countDown;
}

void StarMatrixCalssic::describe(nlohmann::json& out) const {
    TwoTapBoard::describe(out);
    out["class"] = "StarMatrixCalssic";
}

// Builds on StarBoard directly, so touchState, selected and the other TwoTapBoard keys are not
// written here.
void StarMatrixTime::describe(nlohmann::json& out) const {
    StarBoard::describe(out);
    out["class"] = "StarMatrixTime";
    out["lastSuperBomb"] = m_isLastSuperBomb;
    out["superBombsLeft"] = m_lastSuperBombNum;
}
