#include "engine/backend/sdl_gpu_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <filesystem>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <unistd.h>
#define SF_PROBE_LINUX_DEVICES 1
#endif

namespace sf {
namespace {

#ifdef SF_PROBE_LINUX_DEVICES
// Mesa's hardware drivers reach the GPU through a DRM node, NVIDIA's own driver through its
// control node; a GL with neither can only rasterise on the CPU.
bool gpuDeviceOpenable() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) &&
            access(entry.path().c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return access("/dev/nvidiactl", R_OK | W_OK) == 0;
}
#endif

}  // namespace

#if defined(SF_PROBE_LINUX_DEVICES) && defined(SDL_VIDEO_DRIVER_X11)
// A GL driver renders on the GPU only through one of these server extensions; without them (Xvfb,
// most remote displays) GLX falls back to Mesa's software rasteriser. libX11 is the one SDL
// already loaded, so asking costs a round trip to the server, not a library load.
bool displayRendersDirect(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
        info.info.x11.display == nullptr) {
        return true;
    }
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (x11 == nullptr) {
        return true;
    }
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    bool direct = query == nullptr;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        if (!direct && query(info.info.x11.display, extension, &opcode, &event, &error) != 0) {
            direct = true;
        }
    }
    dlclose(x11);
    return direct;
}
#else
bool displayRendersDirect(SDL_Window*) { return true; }
#endif

GpuProbe probeGpu(SDL_Window* window) {
    GpuProbe probe;
#ifdef SF_PROBE_LINUX_DEVICES
    probe.device = gpuDeviceOpenable();
#endif
    if (probe.device) {
        probe.directRendering = displayRendersDirect(window);
    }
    return probe;
}

}  // namespace sf
