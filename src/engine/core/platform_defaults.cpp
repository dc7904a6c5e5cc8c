// Fallback platform factories, used only when no backend defines its own (the backend's strong
// definitions win at link time).
#include "engine/core/platform.h"

namespace sf {

__attribute__((weak)) std::unique_ptr<Platform> createWindowPlatform(const PlatformConfig&) {
    return nullptr;
}

__attribute__((weak)) std::unique_ptr<Platform> createHeadlessPlatform(const PlatformConfig&) {
    return std::make_unique<NullPlatform>();
}

}  // namespace sf
