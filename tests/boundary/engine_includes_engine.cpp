// Compiled with the engine's flags by EngineBoundary.EngineHeaderCompiles: must build.
#include "engine/core/node.h"
#include "engine/render/sprite.h"
