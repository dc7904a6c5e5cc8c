#pragma once
// Wires the front end into the games: a finished or abandoned game comes back to a new
// front-end scene, with the settlement over it at the end of a game.
// Main thread only; called once at launch.

#include "game/frontend/main_menu_scene.h"

void installFrontEnd();
