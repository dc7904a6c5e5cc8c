// contact-sheet: one PNG showing every picture of the resource folder with its path and size,
// to review the whole look at a glance; or, given a list, the listed pictures with their labels
// (the tour's screenshots, each named after its stop).
//
// usage: contact-sheet RES_DIR OUT.png [PATH_PREFIX] [CELL_SIZE]
//        contact-sheet --list LIST.txt OUT.png [CELL_SIZE]   (LIST: "picture<TAB>label" per line)
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>

namespace fs = std::filesystem;

namespace {

// Decodes one row at a time and repacks it into a cairo surface that the caller must destroy.
// Returns null if the file can't be opened.
cairo_surface_t* loadJpeg(const std::string& file) {
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  // The error handler has to be in place before the decompressor is created, since creation can
  // already report errors.
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  // Must be set after the header is read, which picks a default, and before decompression starts.
  // The output size is valid only after the start call.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Cairo may pad its rows, so the row offset uses the stride and not w * 4.
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < w; ++x) {
      unsigned char* p = data + y * stride + x * 4;
      // Cairo's RGB24 keeps blue in the lowest byte of a 32-bit pixel, so on little-endian
      // machines the bytes run blue, green, red, unused, the reverse of the JPEG order.
      p[0] = row[static_cast<size_t>(x) * 3 + 2];
      p[1] = row[static_cast<size_t>(x) * 3 + 1];
      p[2] = row[static_cast<size_t>(x) * 3 + 0];
      p[3] = 255;
    }
  }
  // Tells cairo that the pixels were changed outside its own drawing calls.
  cairo_surface_mark_dirty(s);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(in);
  return s;
}

// The caller owns the returned surface. The ending is compared by exact case, and anything but
// ".jpg" is read as PNG.
cairo_surface_t* loadPicture(const std::string& file) {
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0) return loadJpeg(file);
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  // On failure cairo returns an error surface instead of null, so the status is checked and the
  // surface turned into null for the caller.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

}  // namespace

struct Entry {
  std::string file;
  std::string caption;  // folder/name; a size is added once the picture is read
  bool labelled = false;  // from a list: the caption is the label as given
};

int main(int argc, char** argv) {
  // In list mode the flag shifts the other arguments by one, so the output path is argv[3] instead
  // of argv[2].
  const bool listed = argc > 1 && std::string(argv[1]) == "--list";
  if (argc < 3 || (listed && argc < 4)) {
    std::fprintf(stderr,
                 "usage: contact-sheet RES_DIR OUT.png [PATH_PREFIX] [CELL_SIZE]\n"
                 "       contact-sheet --list LIST.txt OUT.png [CELL_SIZE]\n");
    return 2;
  }
  std::vector<Entry> entries;
  const char* out = listed ? argv[3] : argv[2];
  int cell = 150;
  if (listed) {
    std::ifstream list(argv[2]);
    if (!list) {
      std::fprintf(stderr, "contact-sheet: cannot read %s\n", argv[2]);
      return 1;
    }
    for (std::string line; std::getline(list, line);) {
      if (line.empty()) continue;
      const auto tab = line.find('\t');
      const std::string file = line.substr(0, tab);
      // Without a tab the whole line is both path and label.
      entries.push_back({file, tab == std::string::npos ? file : line.substr(tab + 1), true});
    }
    // Text that isn't a number reads as 0 and ends up at the minimum of 40.
    if (argc > 4) cell = std::max(40, std::atoi(argv[4]));
  } else {
    const fs::path root = argv[1];
    const std::string prefix = argc > 3 ? argv[3] : "";
    if (argc > 4) cell = std::max(40, std::atoi(argv[4]));
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
      // Forward slashes on all platforms keep prefixes, sorting and the later split of the caption
      // consistent.
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      // True when rel starts with prefix; an empty prefix matches all paths.
      if (rel.rfind(prefix, 0) == 0) paths.push_back(rel);
    }
    // Directory iteration has no defined order, so sorting keeps the layout the same between runs.
    std::sort(paths.begin(), paths.end());
    for (const std::string& rel : paths) entries.push_back({(root / rel).string(), rel, false});
  }
  if (entries.empty()) {
    std::fprintf(stderr, "contact-sheet: no pictures under %s\n", argv[listed ? 2 : 1]);
    return 1;
  }
  const int label = 30, pad = 8;
  // As many columns as fit in about 2400 pixels, but at least one for very large cells. With
  // 150-pixel cells and 40 pictures this gives 15 columns, 3 rows and a sheet of 2378 by 572.
  const int columns = std::max(1, std::min(static_cast<int>(entries.size()), 2400 / (cell + pad)));
  const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
  const int width = columns * (cell + pad) + pad, height = rows * (cell + label + pad) + pad;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.2);
  cairo_paint(cr);
  int failures = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const double x = pad + col * (cell + pad), y = pad + row * (cell + label + pad);
    // Checkerboard shows where a picture is transparent.
    for (int cy = 0; cy < cell; cy += 10) {
      for (int cx = 0; cx < cell; cx += 10) {
        const bool dark = ((cx + cy) / 10) % 2;
        cairo_set_source_rgb(cr, dark ? 0.42 : 0.5, dark ? 0.42 : 0.5, dark ? 0.46 : 0.54);
        // The last squares are trimmed to the cell edge when its size is not a multiple of 10.
        cairo_rectangle(cr, x + cx, y + cy, std::min(10, cell - cx), std::min(10, cell - cy));
        cairo_fill(cr);
      }
    }
    cairo_surface_t* pic = loadPicture(entries[i].file);
    std::string caption = entries[i].caption;
    if (pic) {
      const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
      // Large pictures shrink to fit and small ones keep their size. In a 150-pixel cell, 600x300
      // gets a factor of 0.25 and is drawn at 150x75, centred with 37.5 pixels above and below.
      const double k = std::min(1.0, static_cast<double>(cell) / std::max(w, h));
      // Saving the state confines the shift and scale to the picture, so the captions below use
      // sheet coordinates.
      cairo_save(cr);
      cairo_translate(cr, x + (cell - w * k) / 2, y + (cell - h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, pic, 0, 0);
      // The filter belongs to the pattern created by the call above, so it has to be set after it.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      if (!entries[i].labelled) caption += "  " + std::to_string(w) + "x" + std::to_string(h);
      cairo_surface_destroy(pic);
    } else {
      // An unreadable picture keeps its cell and gets a note, and the rest of the sheet is still
      // drawn.
      ++failures;
      caption += "  (unreadable)";
    }
    // Path on two lines: folder, then file name and size; a label stands on one line, larger.
    if (entries[i].labelled) {
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 13.0);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, x, y + cell + 18);
      cairo_show_text(cr, caption.c_str());
      continue;
    }
    // The search for the last slash starts at the double space before the size, which keeps it
    // inside the path. "ui/a.png  64x64" splits into "ui/" and "a.png  64x64".
    const auto slash = caption.rfind('/', caption.find("  "));
    const std::string folder = slash == std::string::npos ? "" : caption.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? caption : caption.substr(slash + 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9.5);
    cairo_set_source_rgb(cr, 0.7, 0.75, 0.85);
    cairo_move_to(cr, x, y + cell + 11);
    cairo_show_text(cr, folder.c_str());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x, y + cell + 23);
    cairo_show_text(cr, name.c_str());
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, out) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok) {
    std::fprintf(stderr, "contact-sheet: cannot write %s\n", out);
    return 1;
  }
  std::printf("contact-sheet: %zu pictures (%d unreadable) -> %s\n", entries.size(), failures, out);
  // Unreadable pictures give exit code 1 even though the sheet has been written; wrong usage gives
  // 2.
  return failures == 0 ? 0 : 1;
}
