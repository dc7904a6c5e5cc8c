/*
 * Reacts to the player turning away from or quitting the game that g_pSceneGame points to. Both
 * functions find the play layer by its type among the scene's children, then either call that
 * layer's own pause callback or store its level number.
 */
#include "game/play/play_interrupt.h"

#include "engine/core/director.h"
#include "game/data/game_data.h"
#include "game/play/game_classic_layer.h"
#include "game/play/game_layer.h"
#include "game/play/game_scene.h"
#include "game/play/game_time_layer.h"
#include "game/play/scene_pause.h"

namespace {

template <class Layer>
Layer* playLayerOf(GameScene* scene) {
    if (scene == nullptr) return nullptr;
    for (sf::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
}

}  // namespace

bool pauseGameInProgress() {
    sf::Director* director = sf::Director::getInstance();
    GameScene* game = g_pSceneGame;
    // A paused game is no longer the running scene, so a second call opens nothing more; a scene
    // change under way is left alone too.
    if (game == nullptr || director->getRunningScene() != game || director->isSceneChangePending()) return false;
    const std::size_t before = director->getSceneCount();
    if (auto* level = playLayerOf<GameLayer>(game)) {
        level->puaseCallBack();
    } else if (auto* classic = playLayerOf<GameClassicLayer>(game)) {
        classic->puaseCallBack();
    } else if (auto* timed = playLayerOf<GameTimeLayer>(game)) {
        timed->puaseCallBack();
    }
    // Judged by the stack growing: a layer whose callback pushes no scene gives false.
    return director->getSceneCount() > before;
}

void keepGameOnQuit() {
    sf::Director* director = sf::Director::getInstance();
    GameScene* game = g_pSceneGame;
    if (game == nullptr) return;
    sf::Scene* running = director->getRunningScene();
    // Under its pause screen the game is still the one in progress.
    if (running != game && dynamic_cast<ScenePause*>(running) == nullptr) return;
    GameLayer* level = playLayerOf<GameLayer>(game);
    if (level == nullptr || level->isGameOverSent()) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    // A level number of zero or below leaves the earlier save untouched.
    if (data->m_curLevelNum > 0) data->setSaveLevel(data->m_curLevelNum);
}
