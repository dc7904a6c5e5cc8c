#pragma once
// Opening, closing and photographing a real SDL window in a test. X11 start-up (D-Bus, the GL
// loader) and the GL driver's first draw keep buffers they never free, and closing the display
// unloads extension libraries whose buffers would then show as leaks of an unknown module: under
// the leak checker these calls look away from the system libraries, so no suite repeats that.

#include <memory>
#include <string>

#include "engine/backend/sdl_platform.h"

namespace sf::testing {

std::unique_ptr<SdlWindowPlatform> openSdlWindow(const PlatformConfig& config);
void closeSdlWindow(std::unique_ptr<SdlWindowPlatform>& window);
// The window's picture as a PNG at path; false with the reason in error.
bool saveWindowShot(SdlWindowPlatform& window, const std::string& path, std::string& error);

}  // namespace sf::testing
