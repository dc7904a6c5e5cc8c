#pragma once
// Starting a game from a front-end screen once the mode is set in the player record. Each screen
// keeps a GameStartLatch so repeated taps on its start buttons build one game scene only.
// Thread safety: main thread only.

class GameStartLatch {
public:
    // True for the first call only: the caller goes on to start its game.
    bool claim();
    bool isStarting() const { return m_starting; }

private:
    bool m_starting = false;
};

// Replaces the running scene with a new game scene (tables reloaded first when asked).
void replaceWithGameScene(bool reloadTables);
