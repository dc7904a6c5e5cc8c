#include "common/sdl_window.h"

// gcc says __SANITIZE_ADDRESS__, clang says __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SF_TEST_WITH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SF_TEST_WITH_ASAN 1
#endif
#if defined(SF_TEST_WITH_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace sf::testing {

namespace {

// Looks away from the system libraries' own buffers for as long as it lives.
struct SystemLibraries {
#if defined(SF_TEST_WITH_ASAN)
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace

std::unique_ptr<SdlWindowPlatform> openSdlWindow(const PlatformConfig& config) {
    [[maybe_unused]] SystemLibraries systemLibraries;
    return std::make_unique<SdlWindowPlatform>(config);
}

void closeSdlWindow(std::unique_ptr<SdlWindowPlatform>& window) {
    [[maybe_unused]] SystemLibraries systemLibraries;
    window.reset();
}

bool saveWindowShot(SdlWindowPlatform& window, const std::string& path, std::string& error) {
    [[maybe_unused]] SystemLibraries driver;
    return window.saveScreenshot(path, error);
}

}  // namespace sf::testing
