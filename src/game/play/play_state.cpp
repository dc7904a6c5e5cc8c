/*
 * Builds a JSON snapshot of the game in progress, made afresh from live objects at each call.
 * describePlayState writes the shared GAMEDATA values first, then finds the play layer and adds
 * what describeLayer and describeBoard read from it. registerPlayState hands describePlayState to
 * the state dump as a provider.
 */
#include "game/play/play_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "engine/render/menu_item.h"
#include "game/board/star_matrix.h"
#include "game/board/two_tap_board.h"
#include "game/data/game_data.h"
#include "game/play/game_classic_layer.h"
#include "game/play/game_layer.h"
#include "game/play/game_scene.h"

namespace {

// The colours become an array of board::kSize rows, indexed [i][j] just as the grid is; the
// highlighted entry is a count, not a list of cells.
nlohmann::json describeBoard(const TwoTapBoard& board) {
    nlohmann::json rows = nlohmann::json::array();
    const board::Grid grid = board.colourGrid();
    for (int i = 0; i < board::kSize; ++i) {
        nlohmann::json row = nlohmann::json::array();
        for (int j = 0; j < board::kSize; ++j) {
            row.push_back(grid.at(i, j));
        }
        rows.push_back(std::move(row));
    }
    nlohmann::json out;
    out["colours"] = std::move(rows);
    out["left"] = board.getLeftStarNum();
    out["playOver"] = board.isPlayOver();
    out["cleared"] = board.isCleared();
    out["firstCrush"] = board.getIsFirstCrush();
    out["highlighted"] = board.getHighlightList().size();
    return out;
}

// A template, so one body serves both GameLayer and GameClassicLayer through accessors of the same
// names. The board and props keys are left out while their pointers are null, so a reader must
// test for them.
template <class Layer>
nlohmann::json describeLayer(const Layer& layer) {
    nlohmann::json out;
    if (const TwoTapBoard* board = layer.getBoard()) {
        out["board"] = describeBoard(*board);
    }
    out["changeColor"] = layer.getChangeColor();
    out["shownScore"] = layer.getShownScore();
    out["gameOver"] = layer.isGameOverSent();
    if (const PropBar* bar = layer.getPropBar()) {
        // Each inner pair starts with a string, so the JSON library reads the list as an object
        // with three keys, not as an array of arrays.
        out["props"] = {{"changeOpen", bar->isChangeOpen()}, {"moveOpen", bar->isMoveOpen()}, {"boardLive", bar->isBoardLive()}};
    }
    return out;
}

// Takes the scene's first child as the play layer, which holds only while nothing is ordered
// before it.
sf::Node* playLayer() {
    if (g_pSceneGame == nullptr || g_pSceneGame->getChildren().empty()) {
        return nullptr;
    }
    return g_pSceneGame->getChildren().front();
}

}  // namespace

nlohmann::json describePlayState() {
    GAMEDATA* data = GAMEDATA::getInstance();
    nlohmann::json out;
    out["gameMode"] = static_cast<int>(data->m_gameMode);
    out["touchState"] = static_cast<int>(data->m_touchState);
    out["levelScore"] = data->m_levelScore;
    out["classicScore"] = data->m_classicScore;
    out["curLevel"] = data->m_curLevel;
    out["curLevelNum"] = data->m_curLevelNum;
    out["targetScore"] = data->m_targetScore;
    out["coin"] = data->getCoin();
    out["diamond"] = data->getDiamond();
    out["gameScene"] = g_pSceneGame != nullptr;
    sf::Node* layer = playLayer();
    // A layer of any other type, or none, leaves the layer key out of the result.
    if (auto* level = dynamic_cast<GameLayer*>(layer)) {
        out["layer"] = describeLayer(*level);
        out["layer"]["intro"] = level->isIntroRunning();
        if (const StarMatrix* board = level->getStarMatrix()) {
            // Adds to the board object that describeLayer made; operator[] would create it if it
            // were absent.
            out["layer"]["board"]["failTip"] = board->isTipShown();
            out["layer"]["board"]["countDown"] = board->getCountDown();
        }
    } else if (auto* classic = dynamic_cast<GameClassicLayer*>(layer)) {
        out["layer"] = describeLayer(*classic);
        if (const HintButton* hint = classic->getHintButton()) out["layer"]["hint"] = hint->describeHint();
    }
    return out;
}

void registerPlayState() { sf::StateDump::registerProvider("play", describePlayState); }
