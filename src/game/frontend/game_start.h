#pragma once
// Starting a game from a front-end screen: the mode is already set in the player record; this
// reloads the tables and replaces the running scene with a new game scene. Each screen keeps a
// GameStartLatch so repeated taps on its start buttons build one game scene only.
// Thread safety: main thread only.

class GameStartLatch {
public:
    // True when this call started the game; false once any earlier call did.
    bool startGame(bool reloadTables = true);
    // Marks the screen as starting without building the scene yet (a delayed start).
    bool claim();
    bool isStarting() const { return m_starting; }

private:
    bool m_starting = false;
};

// Replaces the running scene with a new game scene (tables reloaded first when asked).
void replaceWithGameScene(bool reloadTables);
