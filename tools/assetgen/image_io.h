// Writing pictures (PNG through cairo, JPEG through libjpeg) and frame lists (XML plists).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct FrameRect {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
};

// Picks the format from the extension; throws std::runtime_error on failure.
void writePicture(cairo_surface_t* surface, const std::string& file);
void writeJpeg(cairo_surface_t* surface, const std::string& file, int quality);
// The frame list beside a sheet; texturePath is relative to the resource root.
void writeFrameList(const std::string& file, const std::string& texturePath,
                    const std::vector<FrameRect>& frames);

}  // namespace assetgen
