#include "game/frontend/game_start.h"

#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "game/data/game_data.h"

std::function<sf::Scene*()>& gameSceneFactory() {
    static std::function<sf::Scene*()> factory;
    return factory;
}

void replaceWithGameScene(bool reloadTables) {
    if (reloadTables) GAMEDATA::getInstance()->init();
    const std::function<sf::Scene*()>& factory = gameSceneFactory();
    if (!factory) {
        std::fprintf(stderr, "starfold: no game scene in this build; staying on the menu\n");
        return;
    }
    sf::Director::getInstance()->replaceScene(factory);
}

bool GameStartLatch::claim() {
    if (m_starting) return false;
    m_starting = true;
    return true;
}

bool GameStartLatch::startGame(bool reloadTables) {
    if (!claim()) return false;
    replaceWithGameScene(reloadTables);
    return true;
}
