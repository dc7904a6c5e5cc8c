/*
 * Builds one JSON object from the player record and, while a settlement layer hangs on the main
 * menu scene, from the result that layer keeps. registerPkState hands the builder to the state
 * dump under the name "pk". The builder only reads fields and getters, so it shows the values as
 * they stand at the moment of the dump.
 */
#include "game/pk/pk_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "engine/render/layer_color.h"
#include "game/data/game_data.h"
#include "game/frontend/main_menu_scene.h"
#include "game/pk/pk_settle_layer.h"

nlohmann::json describePkState() {
    GAMEDATA* data = GAMEDATA::getInstance();
    nlohmann::json out;
    out["gameMode"] = static_cast<int>(data->m_gameMode);
    out["stake"] = {{"type", data->m_pkStakeType},
                    {"amount", data->m_pkStake},
                    {"reward", data->m_pkReward},
                    {"starTimes", data->m_pkStarTimes}};
    out["pkScore"] = data->m_pkScore;
    out["matchName"] = data->getPkMatchName();
    out["matchHead"] = data->getPkMatchHead();
    out["stars"] = data->getPkHighestStar();
    out["coin"] = data->getCoin();
    out["diamond"] = data->getDiamond();
    MainMenuScene* scene = g_pSceneMainMenu;
    // The tag finds the child and the cast checks its type. With no scene, no such child or one of
    // another type, the pointer is null and the "settle" key is left out.
    auto* settle = scene != nullptr ? dynamic_cast<PkSettleLayer*>(scene->getChildByTag(PkSettleLayer::kTag)) : nullptr;
    if (settle != nullptr) {
        const PkResult& result = settle->getResult();
        out["settle"] = {{"finalScore", result.finalScore},
                         {"matchScore", result.matchScore},
                         {"winner", result.winner},
                         {"stars", result.stars},
                         {"resultShown", settle->getResultLayer() != nullptr},
                         {"rewardShown", settle->getPlayerRewardPanel() != nullptr}};
    }
    return out;
}

void registerPkState() { sf::StateDump::registerProvider("pk", describePkState); }
