// Compiled with the game core's flags by GameCoreBoundary.AppHeaderDoesNotCompile: must not build,
// because a data file cannot reach the app layer above it.
#include "game/data/game_data.h"
#include "game/app/audio.h"
