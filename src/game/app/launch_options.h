#pragma once
// What the game brings to the engine's command line and launch: its name and version for
// --version, the developer starts behind --start, and the design size everything is laid out in
// (the window's shape and the bounds of a script's points).

#include <string>

#include "engine/core/platform.h"
#include "engine/core/types.h"
#include "engine/input/run_options.h"

// Portrait, shown whole and letterboxed by the backend.
inline constexpr sf::Size kDesignSize(480.0f, 800.0f);

// The window or surface the game draws on: its design size, titled "Starfold".
sf::PlatformConfig starfoldPlatform();
// Makes the director lay out in kDesignSize. Comes before a platform is made: its renderer takes
// the director's size.
void useStarfoldDesignSize();

// "starfold VERSION", and --start level|classic.
sf::RunOptions::Program starfoldProgram();

// The game mode a --start value begins: 2 level, 1 classic; 0 for none.
int startModeOf(const std::string& start);
