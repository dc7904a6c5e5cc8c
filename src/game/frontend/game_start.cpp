/*
 * Replaces the running scene with a game scene, and lets a screen claim its start once; nothing
 * resets the claim.
 */
#include "game/frontend/game_start.h"

#include "engine/core/director.h"
#include "game/data/game_data.h"
#include "game/play/game_scene.h"

void replaceWithGameScene(bool reloadTables) {
    if (reloadTables) GAMEDATA::getInstance()->init();
    sf::Director::getInstance()->replaceScene([]() -> sf::Scene* { return GameScene::create(); });
}

bool GameStartLatch::claim() {
    if (m_starting) return false;
    m_starting = true;
    return true;
}
