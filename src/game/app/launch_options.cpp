/*
 * Fills in the structures the engine reads for the command line and the window, and turns a
 * --start word into a mode number.
 */
#include "game/app/launch_options.h"

#include "engine/core/director.h"

#ifndef STARFOLD_VERSION
#define STARFOLD_VERSION "unknown"
#endif

sf::RunOptions::Program starfoldProgram() {
    sf::RunOptions::Program program;
    program.name = "starfold";
    program.version = STARFOLD_VERSION;
    program.startModes = {"level", "classic"};
    program.startHelp = "start straight into a level or classic game (developer)";
    return program;
}

sf::PlatformConfig starfoldPlatform() {
    sf::PlatformConfig config;
    config.title = "Starfold";
    config.width = static_cast<int>(kDesignSize.width);
    config.height = static_cast<int>(kDesignSize.height);
    return config;
}

void useStarfoldDesignSize() { sf::Director::getInstance()->setDesignResolutionSize(kDesignSize); }

// The words must match startModes above, letter case included; a mode added there without a branch
// here gives 0.
int startModeOf(const std::string& start) {
    if (start == "level") return 2;
    if (start == "classic") return 1;
    return 0;
}
