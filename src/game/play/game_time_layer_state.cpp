/*
 * Reports the time or PK game as JSON for the state dump. A single watched pointer, set by
 * watchTimeLayer and cleared by forgetTimeLayer, links the dump to the current layer. Scores,
 * props and the clock come from GAMEDATA and class-wide fields, so they are reported even with no
 * layer; the rest is read through the layer, then its board.
 */
#include "game/play/game_time_layer_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "game/play/game_time_layer.h"

namespace {

GameTimeLayer*& watched() {
    static GameTimeLayer* layer = nullptr;
    return layer;
}

}  // namespace

void watchTimeLayer(GameTimeLayer* layer) {
    watched() = layer;
    sf::StateDump::registerProvider("time", describeTimeState);
}

// If layer B is watched before layer A goes, A's call finds B here and leaves it alone.
void forgetTimeLayer(GameTimeLayer* layer) {
    if (watched() == layer) watched() = nullptr;
}

nlohmann::json describeTimeState() {
    GAMEDATA* data = GAMEDATA::getInstance();
    nlohmann::json out;
    out["gameMode"] = static_cast<int>(data->m_gameMode);
    out["timeScore"] = data->m_timeScore;
    out["pkScore"] = data->m_pkScore;
    out["props"] = {data->m_timeProp1, data->m_timeProp2, data->m_timeProp3, data->m_timeProp4};
    out["scoreAddPercent"] = data->m_scoreAddPercent;
    out["timePropCount"] = data->m_timePropCount;
    out["lucky"] = {{"superBomb", data->m_luckySuperBomb},
                    {"coinPercent", data->m_luckyCoinPercent},
                    {"scorePercent", data->m_luckyScorePercent}};
    out["gameTimes"] = GameTimeLayer::m_gameTimes;
    out["isYanShi"] = GameTimeLayer::m_isYanShi;
    const GameTimeLayer* layer = watched();
    out["layer"] = layer != nullptr;
    // Without a layer the keys from "pk" on are absent, not null, so readers must check "layer"
    // first.
    if (layer == nullptr) return out;
    out["pk"] = layer->isPk();
    out["bombPercent"] = layer->getBombPercent();
    out["shownScore"] = layer->getShownScore();
    out["offerOpen"] = layer->isOfferOpen();
    out["gameOver"] = layer->isGameOverSent();
    out["settlement"] = layer->isSettlementSent();
    if (const StarMatrixTime* board = layer->getBoard()) {
        out["lastSuperBomb"] = board->isLastSuperBomb();
        out["superBombsLeft"] = board->getLastSuperBombNum();
        const board::Grid grid = board->colourGrid();
        // Built as an array of rows: colours[2][5] holds grid.at(2, 5).
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < board::kSize; ++i) {
            nlohmann::json row = nlohmann::json::array();
            for (int j = 0; j < board::kSize; ++j) row.push_back(grid.at(i, j));
            rows.push_back(std::move(row));
        }
        out["colours"] = std::move(rows);
    }
    return out;
}
