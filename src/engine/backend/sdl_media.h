#pragma once
// SDL media services: image decoding and PNG writing (SDL_image), text rasterising (SDL_ttf).
// Limits: the text rasteriser keeps every font size it opened until shutdown.
// Depends on: SDL2, SDL2_image, SDL2_ttf, engine/render/media.h.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/media.h"

namespace sf {

std::shared_ptr<ImageCodec> makeSdlImageCodec();
std::shared_ptr<TextRasterizer> makeSdlTextRasterizer();

// Writes a frame as a PNG, making the folder when needed; false with the reason in error.
bool writeScreenshotPng(const std::optional<Image>& image, const std::string& path, std::string& error);

// Installs both as the render module's media services. Safe to call more than once; main thread.
void installSdlMedia();

}  // namespace sf
