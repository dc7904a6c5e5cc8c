/*
 * Saves finished cairo surfaces as picture files and writes a sheet's frame rectangles as a
 * property list. The file name decides whether a surface goes to cairo's own PNG writer or is
 * converted row by row for libjpeg. An output that cannot be opened, or a PNG or plist write that
 * fails, ends in std::runtime_error carrying the path.
 */
#include "image_io.h"

#include <cstddef>
#include <cstdio>
#include <stdexcept>

// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>

#include "engine/io/plist.h"

namespace assetgen {

void writePicture(cairo_surface_t* surface, const std::string& file) {
  // The match is case-sensitive and needs a character before the suffix: "a.jpg" becomes a JPEG,
  // while "a.JPG" and "a.jpeg" are written as PNG.
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0) {
    writeJpeg(surface, file, 90);
    return;
  }
  if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file);
  }
}

void writeJpeg(cairo_surface_t* surface, const std::string& file, int quality) {
  // Completes pending drawing, because the pixels are read below straight from the surface's
  // memory.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    throw std::runtime_error("cannot write " + file);
  }
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; they also reset the quality
  // tables, so the quality call follows.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (info.next_scanline < info.image_height) {
    // Rows are stepped by cairo's stride, as cairo decides the row length. jpeg_write_scanlines
    // advances next_scanline, which is what ends this loop.
    const unsigned char* src = data + static_cast<size_t>(info.next_scanline) * stride;
    // Backgrounds are opaque; cairo keeps them as B, G, R, A in memory.
    for (int x = 0; x < w; ++x) {
      // Reverses the colour order and drops the fourth byte: 10, 20, 30, 255 becomes 30, 20, 10.
      row[static_cast<size_t>(x) * 3 + 0] = src[x * 4 + 2];
      row[static_cast<size_t>(x) * 3 + 1] = src[x * 4 + 1];
      row[static_cast<size_t>(x) * 3 + 2] = src[x * 4 + 0];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Writes out what libjpeg still buffers, so the file must stay open until after it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

void writeFrameList(const std::string& file, const std::string& texturePath,
                    const std::vector<FrameRect>& frames) {
  sf::Value::Dict rects;
  for (const auto& f : frames) {
    rects[f.name] = sf::Value(sf::Value::Dict{
        {"x", sf::Value(f.x)}, {"y", sf::Value(f.y)}, {"w", sf::Value(f.w)}, {"h", sf::Value(f.h)}});
  }
  const sf::Value root(sf::Value::Dict{{"texture", sf::Value(texturePath)}, {"frames", sf::Value(std::move(rects))}});
  if (!sf::writePlist(root, file)) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace assetgen
