#pragma once
// The textures the boot scene loads before the front end shows, in request order. Sprite sheets
// among them come with a frame list of the same name ending in ".plist".

#include <array>
#include <string>
#include <string_view>

inline constexpr int kPreloadCount = 89;

// 0-based positions in request order.
const std::array<std::string_view, kPreloadCount>& preloadTextures();
bool isPreloadSheet(int index);
// The frame list beside a sheet: the same name ending in .plist instead of .png.
std::string frameListOf(std::string_view texture);
