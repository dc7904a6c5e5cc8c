#include "game/play/play_start.h"

#include "engine/core/director.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/data/game_data.h"
#include "game/play/game_scene.h"

namespace {

// The frame sheets of the boards and play screens.
constexpr const char* kSheets[] = {
    "Animation/gameOverAnimation.plist", "Animation/changeAnimation.plist", "Animation/timePropAnimation.plist",
    "Animation/showUp.plist",            "Animation/showDown.plist",        "Animation/normalEffect.plist",
    "Animation/backStep.plist",          "Animation/restructureEffect.plist", "Animation/changeColor.plist",
    "Animation/bombEffect.plist",        "Animation/pkVs.plist",
};

}  // namespace

bool startGameDirectly(int mode) {
    if (mode != 1 && mode != 2) {
        return false;
    }
    sf::SpriteFrameCache& frames = sf::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        if (!frames.isSpriteFramesWithFileLoaded(sheet)) {
            frames.addSpriteFramesWithFile(sheet);
        }
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_gameMode = mode;
    data->init();
    // A new game: the first level with no score.
    data->setCurLevel(0);
    data->m_levelScore = 0;
    GameScene* scene = GameScene::create();
    if (scene == nullptr) {
        return false;
    }
    sf::Director::getInstance()->runWithScene(scene);
    return true;
}
