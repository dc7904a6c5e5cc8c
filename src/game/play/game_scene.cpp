#include "game/play/game_scene.h"

#include "game/app/board_par.h"
#include "game/data/game_data.h"
#include "game/data/game_tally.h"
#include "game/play/game_classic_layer.h"
#include "game/play/game_layer.h"
#include "game/play/play_shell.h"
#include "game/play/play_state.h"

GameScene* g_pSceneGame = nullptr;

namespace {

// The daily-task counters of a game of each mode.
constexpr int kTimeGamesTask = 1;
constexpr int kLevelGamesTask = 4;
constexpr int kClassicGamesTask = 7;
constexpr int kPkGamesTask = 10;

void countGame(GAMEDATA* data, int task) { data->setEveryTaskPro(task, data->getEveryTaskPro(task) + 1); }

GameScene::LayerBuilder& timeLayerBuilder() {
    static GameScene::LayerBuilder builder;
    return builder;
}

}  // namespace

void GameScene::setTimeLayerBuilder(LayerBuilder builder) { timeLayerBuilder() = std::move(builder); }

GameScene* GameScene::create() {
    auto* scene = new GameScene();
    g_pSceneGame = scene;
    if (!scene->init()) {
        g_pSceneGame = nullptr;
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool GameScene::init() {
    if (!sf::Scene::init()) {
        return false;
    }
    registerPlayState();
    // Game time runs only while this scene does, so a paused game adds none.
    tally::begin();
    schedule([](float dt) { tally::addTime(dt); }, "gameTally");
    gotoNewLayer();
    return true;
}

void GameScene::addTimeLayer() {
    if (timeLayerBuilder()) {
        if (sf::Node* layer = timeLayerBuilder()()) {
            addChild(layer);
        }
    }
}

GameScene::~GameScene() {
    if (g_pSceneGame == this) {
        g_pSceneGame = nullptr;
    }
}

void GameScene::gotoNewLayer() {
    GAMEDATA* data = GAMEDATA::getInstance();
    // A continued level run starts from its saved score; every other game from nothing.
    boardpar::startGame(data->m_gameMode, data->m_gameMode == GameMode::Level ? data->m_levelScore : 0);
    switch (data->m_gameMode) {
        case GameMode::Classic:
            playshell::playGameMusic(false);
            countGame(data, kClassicGamesTask);
            data->m_classicScore = 0;
            data->m_touchState = TouchState::Pick;
            addChild(GameClassicLayer::create());
            break;
        case GameMode::Level:
            playshell::playGameMusic(false);
            countGame(data, kLevelGamesTask);
            data->m_touchState = TouchState::Pick;
            // A level game in progress is no saved game: a saved level must not pair with a
            // later score.
            data->setSaveLevel(0);
            addChild(GameLayer::create());
            break;
        case GameMode::Time:
            playshell::playGameMusic(false);
            countGame(data, kTimeGamesTask);
            data->m_timeScore = 0;
            addTimeLayer();
            break;
        case GameMode::Pk:
            playshell::playGameMusic(true);
            countGame(data, kPkGamesTask);
            data->m_pkScore = 0;
            addTimeLayer();
            break;
        default:
            break;
    }
}
