/*
 * Describes the front-end scene for the state dump, reading the global afresh on each call, so a
 * changed scene needs no new registration; without a scene the entry is JSON null.
 */
#include "game/frontend/main_menu_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "game/frontend/main_menu_scene.h"

namespace {
constexpr const char* kDumpName = "frontend";
}

void registerMainMenuDump() {
    sf::StateDump::registerProvider(kDumpName, [] {
        nlohmann::json out;
        MainMenuScene* scene = g_pSceneMainMenu;
        if (scene == nullptr) return out;
        out["loaded"] = scene->getLoadedCount();
        out["loading"] = scene->isLoading();
        // The menu is tested first.
        out["layer"] = scene->getMenuLayer() ? "menu" : (scene->getMainLayer() ? "hub" : "none");
        return out;
    });
}

void unregisterMainMenuDump() { sf::StateDump::unregisterProvider(kDumpName); }
