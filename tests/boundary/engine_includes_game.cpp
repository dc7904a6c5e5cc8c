// Compiled with the engine's flags by EngineBoundary.GameHeaderDoesNotCompile: must not build,
// because an engine file cannot reach the game's headers.
#include "engine/core/node.h"
#include "game/board/star.h"
