#include "game/play/play_start.h"

#include "engine/core/director.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/data/game_data.h"
#include "game/frontend/preload_list.h"
#include "game/play/game_scene.h"

bool startGameDirectly(int mode) {
    // The number comes from the command line: only the two modes with no setup screen start.
    if (mode != static_cast<int>(GameMode::Classic) && mode != static_cast<int>(GameMode::Level)) {
        return false;
    }
    const GameMode chosen = static_cast<GameMode>(mode);
    // The boot scene loads the frame sheets; a game started directly skips it.
    sf::SpriteFrameCache& frames = sf::SpriteFrameCache::getInstance();
    for (int i = 0; i < kPreloadCount; ++i) {
        if (!isPreloadSheet(i)) continue;
        const std::string sheet = frameListOf(preloadTextures()[static_cast<std::size_t>(i)]);
        if (!frames.isSpriteFramesWithFileLoaded(sheet)) {
            frames.addSpriteFramesWithFile(sheet);
        }
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = chosen;
    data->init();
    if (chosen == GameMode::Level) {
        // A new level game: the first level with no score.
        data->setCurLevel(0);
        data->m_levelScore = 0;
    }
    GameScene* scene = GameScene::create();
    if (scene == nullptr) {
        return false;
    }
    sf::Director::getInstance()->runWithScene(scene);
    return true;
}
