// Compiled with the game core's flags by GameCoreBoundary.CoreHeaderCompiles: must build.
#include "engine/core/node.h"
#include "game/board/star_matrix.h"
#include "game/data/game_data.h"
