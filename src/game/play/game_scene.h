#pragma once
// GameScene: the scene of one game in any mode. It starts the game's music, counts the game
// for the daily tasks, resets the mode's score and adds that mode's play layer as its only
// child; the play layer does everything else.
// Main thread only.

#include <functional>

#include "engine/core/scene.h"

class GameScene : public sf::Scene {
public:
    // Null when the scene cannot be made.
    static GameScene* create();
    bool init() override;
    // Builds the play layer of GAMEDATA's game mode (none for a mode outside 1..4).
    void gotoNewLayer();

    // The play layer of time and duel games, supplied by the screen that builds it.
    using LayerBuilder = std::function<sf::Node*()>;
    static void setTimeLayerBuilder(LayerBuilder builder);

    ~GameScene() override;

protected:
    GameScene() = default;

private:
    void addTimeLayer();
};

// The newest game scene, or null once it is gone.
extern GameScene* g_pSceneGame;
