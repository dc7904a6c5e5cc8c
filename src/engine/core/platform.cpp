/*
 * Refuses each screenshot for the platform that draws nothing, leaving path and reason in error.
 */
#include "engine/core/platform.h"

namespace sf {

bool NullPlatform::saveScreenshot(const std::string& path, std::string& error) {
    error = "cannot write screenshot " + path + ": this run has no renderer (no display backend linked)";
    return false;
}

}  // namespace sf
