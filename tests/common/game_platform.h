#pragma once
// The headless surface a game test draws on: the director laid out in the game's design size and
// a platform made from the game's own config, as main sets them up.

#include <memory>

#include "engine/backend/sdl_platform.h"

namespace sftest {

std::unique_ptr<sf::SdlHeadlessPlatform> makeGamePlatform();

}  // namespace sftest
