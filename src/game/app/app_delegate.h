#pragma once
// The application delegate: the game's launch steps and its reaction to going to the background
// and coming back. Created once by the entry point; lives for the whole process.

#include "engine/core/application.h"

class AppDelegate : public sf::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and waits for the save's queued writes; the scene graph and all state
    // stay as they are. Sound is left alone.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop where it stopped.
    void applicationWillEnterForeground() override;
    // The desktop window is back in front: a game in progress shows its pause screen (its
    // music stays paused until Continue); elsewhere the music plays on.
    void applicationDidRegainFocus() override;
    // Window closed or quit chosen: a level game in progress keeps its level to continue, and the
    // save's queued writes finish.
    void applicationWillTerminate() override;

    // Developer start: the launch goes straight into a game of this mode (1 classic, 2 level;
    // 0 the normal start).
    static void setStartMode(int mode);

private:
    static int s_startMode;
};
