#pragma once
// The copy from an SDL surface into an engine image, shared by the image decoder and the
// text rasteriser. Depends on: SDL2, engine/render/image.h. Any thread that owns the surface.

#include "engine/render/image.h"

struct SDL_Surface;

namespace sf {

// The pixels of any surface as RGBA, converted straight into the image where SDL can (one copy,
// not a converted surface and then a copy). Empty when SDL cannot convert it. The caller keeps
// and frees the surface.
Image imageFromSurface(SDL_Surface* surface);

}  // namespace sf
