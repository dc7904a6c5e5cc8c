/*
 * Sets the design size, then builds the headless platform from the game's config.
 */
#include "common/game_platform.h"

#include "game/app/launch_options.h"

namespace sftest {

std::unique_ptr<sf::SdlHeadlessPlatform> makeGamePlatform() {
    useStarfoldDesignSize();
    return std::make_unique<sf::SdlHeadlessPlatform>(starfoldPlatform());
}

}  // namespace sftest
