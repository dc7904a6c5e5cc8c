#pragma once
// A game in progress when the player turns away from it or ends the app: coming back to the
// window shows the game's pause screen (where its mode has one), and ending the app during a
// level game keeps the level to continue, as leaving through the pause screen does.
// Main thread only.

// Opens the pause screen of the game that is running; true when one opens (the music then
// stays paused until Continue).
bool pauseGameInProgress();

// Stores the level of a level game in progress (running, or under its pause screen) as the
// saved level; other modes and finished games leave the save as it is.
void keepGameOnQuit();
