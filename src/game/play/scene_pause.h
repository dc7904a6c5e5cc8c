#pragma once
// ScenePause: pushed over a game by its pause button. It shows a darkened still of the game, a
// legend of the four props, Continue (back to the game exactly where it stopped) and Leave
// (to the front end; a level game stores its level so that it can be continued). On a desktop
// keyboard P or Space continue and M switches the sound.
// Main thread only.

#include "engine/core/scene.h"

namespace sf {
class Texture;
}

class ScenePause : public sf::Scene {
public:
    // Snapshots the scene under layer, then builds the pause screen; saveLevel is the level
    // number a level game leaves behind (0 for the other modes).
    static ScenePause* create(sf::Node* layer, int saveLevel);
    bool init(sf::Texture* snapshot, int saveLevel);
    void initButton();
    void goOnCallBack();
    void backMenuCallBack();
    // The M key: flips the sound switch; the game's music, when back on, waits for Continue.
    void toggleSound();

    int getSaveLevel() const { return m_saveLevel; }

protected:
    ScenePause() = default;

private:
    int m_saveLevel = 0;
    // Continue or Leave has been chosen; further presses do nothing.
    bool m_done = false;
};
