// Compiled with the game core's flags by GameCoreBoundary.ScreenHeaderDoesNotCompile: must not
// build, because a board file cannot reach the screens that show it.
#include "game/board/star_matrix.h"
#include "game/play/game_layer.h"
