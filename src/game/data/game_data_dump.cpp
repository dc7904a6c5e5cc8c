#include "game/data/game_data_dump.h"

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"

nlohmann::json describePlayerRecord(GAMEDATA& data) {
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& [key, value] : data.store().entries()) {
        if (const int* number = std::get_if<int>(&value)) {
            saved[key] = *number;
        } else {
            saved[key] = std::get<std::string>(value);
        }
    }
    return {
        {"saved", saved},
        {"gameMode", static_cast<int>(data.m_gameMode)},
        {"touchState", static_cast<int>(data.m_touchState)},
        {"curLevel", data.m_curLevel},
        {"curLevelNum", data.m_curLevelNum},
        {"targetScore", data.m_targetScore},
        {"levelScore", data.m_levelScore},
        {"classicScore", data.m_classicScore},
        {"timeScore", data.m_timeScore},
        {"pkScore", data.m_pkScore},
        // Writes of the save so far in this run, so journeys can see what a game costs.
        {"saveFlushes", data.store().flushCount()},
        // What the game in progress will add to the statistics at its result.
        {"tally",
         {{"pieces", tally::current().pieces},
          {"biggestGroup", tally::current().biggestGroup},
          {"boardsCleared", tally::current().boardsCleared},
          {"seconds", tally::current().seconds}}},
    };
}

void registerPlayerRecordDump() {
    sf::StateDump::registerProvider("player", [] { return describePlayerRecord(*GAMEDATA::getInstance()); });
}
