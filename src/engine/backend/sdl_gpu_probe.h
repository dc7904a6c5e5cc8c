#pragma once
// Cheap signs of a GPU for a window, read without making a GL context: a GPU device node the
// process can open, and (on X) a server that offers direct rendering. Where a sign cannot be
// read it counts as present, so only the GL's own name can then rule the GPU out.
// Depends on: SDL2 (video, syswm), Linux /dev, libX11 as SDL loaded it.

#include "engine/backend/renderer_choice.h"

struct SDL_Window;

namespace sf {

GpuProbe probeGpu(SDL_Window* window);
// The window's display server offers direct rendering (on X: DRI3, DRI2 or NV-GLX); true where
// that cannot be asked.
bool displayRendersDirect(SDL_Window* window);

}  // namespace sf
