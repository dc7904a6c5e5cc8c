#pragma once
// The one copy from an SDL surface into an engine image, shared by the image decoder and the
// text rasteriser. Depends on: SDL2, engine/render/image.h. Any thread that owns the surface.

#include "engine/render/image.h"

struct SDL_Surface;

namespace sf {

// The pixels of an RGBA32 surface, row by row (surface rows may be padded to a wider pitch).
// The caller keeps and frees the surface.
Image imageFromRgbaSurface(SDL_Surface* rgba);

}  // namespace sf
