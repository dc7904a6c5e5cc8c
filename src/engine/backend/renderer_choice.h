#pragma once
// Which renderer a desktop window gets. A GL that rasterises on the CPU (Mesa's llvmpipe,
// softpipe, swrast: what an X server without a GPU offers) is slower than SDL's own software
// renderer and costs far more memory and start-up time, so a window uses the accelerated
// renderer only where a real GPU can serve it. Making an accelerated renderer just to read its
// GL's name costs over 100 ms on a software GL, so cheap signs come first: no GPU device node
// the process can open, or a display server that offers no direct rendering, mean there is no
// GPU to be had. Only when both point to a GPU is the accelerated renderer made, and its GL's
// name still checked. The command line, then the environment, override the choice.
// Pure decisions; the SDL side (probing, making the renderer) is in the window platform.
// Thread safety: plain functions.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/renderer_mode.h"

namespace sf {

// What the machine offers, as far as it can be told without making a GL context.
struct GpuProbe {
    bool device = true;           // a GPU device node can be opened (/dev/dri/renderD*, /dev/nvidiactl)
    bool directRendering = true;  // the display server offers direct rendering (X: DRI3, DRI2 or NV-GLX)
};

struct RendererChoice {
    RendererMode mode = RendererMode::Software;  // Software or Accelerated
    std::string reason;
    // Auto picked the accelerated renderer: its GL's name must still show a real GPU.
    bool checkGl = false;
};

// The choice before any renderer is made. option comes from the command line, environment from
// the environment; probe runs only when neither forces a renderer.
RendererChoice chooseRenderer(std::optional<RendererMode> option, std::optional<RendererMode> environment,
                              const std::function<GpuProbe()>& probe);

// The choice once the accelerated renderer was tried: glName is its GL_RENDERER ("" when it has
// none), nothing when it could not be made. A software GL, or no accelerated renderer at all,
// means SDL's software renderer.
RendererChoice settleRenderer(const RendererChoice& choice, const std::optional<std::string>& glName);

// True when a GL_RENDERER names a CPU rasteriser.
bool isSoftwareGlName(const std::string& glName);

}  // namespace sf

namespace sf {

// The state dump's "renderer": {"mode", "driver" (SDL's name for it), "reason"}.
void registerRendererDump(const RendererChoice& choice, const std::string& driver);
void unregisterRendererDump();

}  // namespace sf
