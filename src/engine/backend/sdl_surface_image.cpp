/*
 * Turns an SDL surface into a tightly packed RGBA image by one of three routes: a row copy when
 * the bytes are already RGBA32, a surface conversion followed by that row copy for palettes and
 * colour keys, and a direct pixel conversion for the rest. A missing or empty surface, or a failed
 * conversion, gives an empty Image.
 */
#include "engine/backend/sdl_surface_image.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sf {

namespace {

// Row by row: surface rows may be padded to a wider pitch.
Image copyRgbaSurface(SDL_Surface* rgba) {
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The two sides step differently: at w = 3 the image row is 12 bytes, while the surface's
        // pitch may be 16.
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    return image;
}

}  // namespace

Image imageFromSurface(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return Image{};
    }
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        return copyRgbaSurface(surface);
    }
    // A palette or a colour key only a surface conversion turns into alpha.
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(surface) == SDL_TRUE) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba == nullptr) {
            return Image{};
        }
        Image image = copyRgbaSurface(rgba);
        // Only the converted surface is freed; the one passed in stays with the caller.
        SDL_FreeSurface(rgba);
        return image;
    }
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    SDL_LockSurface(surface);
    const int converted = SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels, surface->pitch,
                                            SDL_PIXELFORMAT_RGBA32, image.rgba.data(), surface->w * 4);
    SDL_UnlockSurface(surface);
    // SDL_ConvertPixels returns 0 on success; otherwise the allocated image is discarded.
    return converted == 0 ? image : Image{};
}

}  // namespace sf
