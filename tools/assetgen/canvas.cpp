/*
 * Builds shapes, shadows, gradient fills, blurs and text with Cairo on in-memory ARGB32 canvases.
 * The path functions add a closed outline to the context and paint nothing; softShadow and
 * glossFill take such an outline as a callback and paint it. Text goes through applyFont, which
 * picks a face from a per-thread cache filled on first use, so the font folder has to be set
 * before a thread measures or draws its first text. Blurring and desaturating bypass Cairo and
 * edit the premultiplied bytes directly, which is why they flush the surface before and mark it
 * dirty after.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// FreeType handles and the Cairo faces built on them, one set per thread. The raw FT_Face pointers
// are owned by the Cairo faces through the callback set in loadFace, so they must not be released
// here as well.
struct ThreadFonts {
  FT_Library library = nullptr;
  FT_Face regularFace = nullptr;
  FT_Face boldFace = nullptr;
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;

  ~ThreadFonts() {
    // Faces die with their cairo font faces; the library outlives them for the process.
    if (regular) cairo_font_face_destroy(regular);
    if (bold) cairo_font_face_destroy(bold);
  }
};

// Thread-local because a FreeType library and its faces may not be used from several threads at
// once without locking.
thread_local ThreadFonts t_fonts;
std::string g_fontFolder = "/usr/share/fonts/truetype/dejavu";

// Opens a font file and wraps it for Cairo. Cairo does not own an FT_Face handed to it, so the
// face is attached as user data whose destructor calls FT_Done_Face. That runs when the last
// reference to the Cairo face goes, which may be later than the destroy call in ThreadFonts if a
// context still holds it.
cairo_font_face_t* loadFace(FT_Face& face, const std::string& file) {
  if (FT_New_Face(t_fonts.library, file.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot load font " + file);
  }
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Only the address of this key matters: Cairo uses it to tell user data entries apart.
  static cairo_user_data_key_t key;
  cairo_font_face_set_user_data(cf, &key, face, [](void* p) {
    FT_Done_Face(static_cast<FT_Face>(p));
  });
  return cf;
}

// Both weights are loaded together on a thread's first request. Later calls find the library set
// and return the cached face without reading the font folder again.
cairo_font_face_t* face(bool bold) {
  if (!t_fonts.library) {
    if (FT_Init_FreeType(&t_fonts.library) != 0) {
      throw std::runtime_error("cannot start FreeType");
    }
    t_fonts.regular = loadFace(t_fonts.regularFace, g_fontFolder + "/DejaVuSans.ttf");
    t_fonts.bold = loadFace(t_fonts.boldFace, g_fontFolder + "/DejaVuSans-Bold.ttf");
  }
  return bold ? t_fonts.bold : t_fonts.regular;
}

// Changes the context's font state and leaves it changed, so textWidth and drawText call it
// between cairo_save and cairo_restore. Both must use it, or measured widths would not match the
// drawn glyphs.
void applyFont(cairo_t* cr, const TextStyle& style) {
  cairo_set_font_face(cr, face(style.bold));
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Grey antialiasing and no hinting keep the pictures identical on every machine.
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Three box blurs approximate a Gaussian; works on premultiplied ARGB32 data.
void boxBlur(unsigned char* data, int w, int h, int stride, int radius) {
  // A radius below 1 would give a one-pixel window, which changes nothing.
  if (radius < 1) {
    return;
  }
  std::vector<int> line(static_cast<size_t>(std::max(w, h)) * 4);
  for (int pass = 0; pass < 3; ++pass) {
    // A box blur separates into a horizontal and a vertical run, so the cost per pixel does not
    // grow with the radius.
    for (int dir = 0; dir < 2; ++dir) {
      const int n = dir == 0 ? w : h;
      const int lines = dir == 0 ? h : w;
      for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> unsigned char* {
          return dir == 0 ? data + l * stride + i * 4 : data + i * stride + l * 4;
        };
        // The line is copied first because results overwrite the pixels in place while the running
        // sum still needs the old values.
        for (int i = 0; i < n; ++i) {
          for (int c = 0; c < 4; ++c) line[static_cast<size_t>(i * 4 + c)] = at(i)[c];
        }
        // The sum starts as the window around pixel 0, with positions past an end reading the edge
        // pixel. Moving one pixel on adds the entering value and drops the leaving one. With
        // radius 1, the values 0 0 9 0 0 become 0 3 3 3 0. All four channels get the same
        // averaging, so no colour byte rises above its alpha and the data stays validly
        // premultiplied.
        int sum[4] = {0, 0, 0, 0};
        const int window = radius * 2 + 1;
        for (int i = -radius; i <= radius; ++i) {
          const int j = std::clamp(i, 0, n - 1);
          for (int c = 0; c < 4; ++c) sum[c] += line[static_cast<size_t>(j * 4 + c)];
        }
        for (int i = 0; i < n; ++i) {
          unsigned char* p = at(i);
          for (int c = 0; c < 4; ++c) p[c] = static_cast<unsigned char>(sum[c] / window);
          const int out = std::clamp(i - radius, 0, n - 1);
          const int in = std::clamp(i + radius + 1, 0, n - 1);
          for (int c = 0; c < 4; ++c) {
            sum[c] += line[static_cast<size_t>(in * 4 + c)] - line[static_cast<size_t>(out * 4 + c)];
          }
        }
      }
    }
  }
}

}  // namespace

// The context is created from the surface, so m_surface must be declared before m_cr: members are
// initialised in declaration order, not in the order of this list.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The radius is limited to half the shorter side, so a 10 by 40 box asked for radius 8 gets 5 and
// its short ends become half circles. Cairo joins the four arcs with straight lines, which form
// the sides.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min(r, std::min(w, h) / 2.0));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Alternates outer and inner corners at equal angles: 5 points give 10 corners, 36 degrees apart.
// Angle 0 points right and y grows downwards, so a rotation of -90 puts the first tip at the top.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// A star with its first tip at the top and each tip rounded by a curve. The control points lie at
// the outer radius, but the curve only nears them: its peak is at about 0.96 of outer.
void softStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  const double step = M_PI / points;
  for (int i = 0; i < points; ++i) {
    const double a = -M_PI / 2 + i * 2 * step;
    const double tip = outer * 0.86;
    const double b = a + step;
    cairo_line_to(cr, cx + tip * std::cos(a - 0.12), cy + tip * std::sin(a - 0.12));
    cairo_curve_to(cr, cx + outer * std::cos(a - 0.05), cy + outer * std::sin(a - 0.05),
                   cx + outer * std::cos(a + 0.05), cy + outer * std::sin(a + 0.05),
                   cx + tip * std::cos(a + 0.12), cy + tip * std::sin(a + 0.12));
    cairo_line_to(cr, cx + inner * std::cos(b), cy + inner * std::sin(b));
  }
  cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch, then back down the right. The right-hand
// curves mirror the left ones in reverse order, so a changed number needs its twin changed too.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.42);
  cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.05, cx - s * 0.52, cy - s * 0.48, cx - s * 0.24,
                 cy - s * 0.45);
  cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.44, cx - s * 0.02, cy - s * 0.33, cx, cy - s * 0.24);
  cairo_curve_to(cr, cx + s * 0.02, cy - s * 0.33, cx + s * 0.1, cy - s * 0.44, cx + s * 0.24,
                 cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.52, cy - s * 0.48, cx + s * 0.55, cy + s * 0.05, cx, cy + s * 0.42);
  cairo_close_path(cr);
}

void diamondPath(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy);
  cairo_line_to(cr, cx, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy);
  cairo_close_path(cr);
}

void trianglePath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  const double r = s * 0.55;
  for (int i = 0; i < 3; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 3;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * 0.15 + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The side curves meet the lower half circle with vertical tangents, so the joins show no corner.
void dropPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.28, cx + s * 0.4, cy - s * 0.05, cx + s * 0.4,
                 cy + s * 0.15);
  cairo_arc(cr, cx, cy + s * 0.15, s * 0.4, 0, M_PI);
  cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.05, cx - s * 0.12, cy - s * 0.28, cx, cy - s * 0.5);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

// Draws the outline into a separate mask, blurs it and paints the colour through it. The mask
// starts with an untransformed context, and the result is laid down with the identity matrix, so
// the path must be given in plain canvas pixels, whatever transform the canvas has. A blur of 8
// means box radius 4; a blur below 1 leaves a hard edge.
void softShadow(Canvas& canvas, const PathFn& path, double blur, double dx, double dy,
                const Rgba& color) {
  Canvas mask(canvas.width(), canvas.height());
  cairo_t* m = mask.cr();
  cairo_translate(m, dx, dy);
  path(m);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  cairo_fill(m);
  cairo_surface_flush(mask.surface());
  boxBlur(cairo_image_surface_get_data(mask.surface()), mask.width(), mask.height(),
          cairo_image_surface_get_stride(mask.surface()), static_cast<int>(std::lround(blur / 2)));
  cairo_surface_mark_dirty(mask.surface());
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  setColor(cr, color);
  cairo_mask_surface(cr, mask.surface(), 0, 0);
  cairo_restore(cr);
}

void blurCanvas(Canvas& canvas, double radius) {
  cairo_surface_flush(canvas.surface());
  boxBlur(cairo_image_surface_get_data(canvas.surface()), canvas.width(), canvas.height(),
          cairo_image_surface_get_stride(canvas.surface()), static_cast<int>(std::lround(radius)));
  cairo_surface_mark_dirty(canvas.surface());
}

// Fills the shape from light through base to dark, then adds an optional white highlight. The path
// is kept after the fill to serve as the clip. Either branch ends with an empty path, which
// matters because cairo_restore does not bring back or clear paths.
void glossFill(cairo_t* cr, const PathFn& path, const Tone& tone, double top, double bottom,
               double gloss) {
  cairo_save(cr);
  path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(g, 0.0, tone.light.r, tone.light.g, tone.light.b, tone.light.a);
  cairo_pattern_add_color_stop_rgba(g, 0.45, tone.base.r, tone.base.g, tone.base.b, tone.base.a);
  cairo_pattern_add_color_stop_rgba(g, 1.0, tone.dark.r, tone.dark.g, tone.dark.b, tone.dark.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (gloss > 0.0) {
    // The highlight is clipped to the shape and fades out by its middle.
    cairo_clip(cr);
    const double h = bottom - top;
    cairo_pattern_t* hl = cairo_pattern_create_linear(0, top, 0, top + h * 0.55);
    cairo_pattern_add_color_stop_rgba(hl, 0.0, 1, 1, 1, gloss);
    cairo_pattern_add_color_stop_rgba(hl, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, hl);
    double x1, y1, x2, y2;
    // The clip's extents supply the shape's horizontal bounds, which the caller does not pass.
    // With top 0 and bottom 100, the highlight spans y 4 to 54 and is inset by 6% of the width on
    // each side.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    const double inset = (x2 - x1) * 0.06;
    cairo_new_path(cr);
    roundedRect(cr, x1 + inset, top + h * 0.04, (x2 - x1) - 2 * inset, h * 0.5, h * 0.25);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
  } else {
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void useFontFolder(const std::string& folder) { g_fontFolder = folder; }

// Returns the advance width, which counts trailing spaces and leaves out any outline.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
  cairo_save(cr);
  applyFont(cr, style);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_restore(cr);
  return ext.x_advance;
}

// Centres one line of text on (cx, cy). A positive maxWidth shrinks the font when the text is too
// wide: without an outline, text 200 wide under a limit of 100 goes from size 20 to 10. The style
// is taken by value so that this does not reach the caller.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style,
              double maxWidth) {
  if (text.empty()) {
    return;
  }
  if (maxWidth > 0.0) {
    const double w = textWidth(cr, text, style) + style.outlineWidth * 2;
    if (w > maxWidth) {
      style.size *= maxWidth / w;
    }
  }
  cairo_save(cr);
  applyFont(cr, style);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Centre on the advance box horizontally and on the cap height vertically.
  const double x = cx - ext.x_advance / 2.0;
  const double y = cy + (fe.ascent - fe.descent) / 2.0 - style.size * 0.04;
  auto path = [&](double ox, double oy) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + ox, y + oy);
    cairo_text_path(cr, text.c_str());
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadow.a > 0.0) {
    path(0, style.shadowOffset);
    setColor(cr, style.shadow);
    cairo_fill_preserve(cr);
    if (style.outlineWidth > 0.0) {
      cairo_set_line_width(cr, style.outlineWidth * 2);
      cairo_stroke(cr);
    }
  }
  // The stroke is centred on the glyph edge, so it is drawn at twice the outline width and the
  // fill painted afterwards covers its inner half.
  if (style.outlineWidth > 0.0) {
    path(0, 0);
    setColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke(cr);
  }
  path(0, 0);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - fe.ascent * 0.8, 0, y);
  cairo_pattern_add_color_stop_rgba(g, 0, style.fill.r, style.fill.g, style.fill.b, style.fill.a);
  cairo_pattern_add_color_stop_rgba(g, 1, style.fillBottom.r, style.fillBottom.g,
                                    style.fillBottom.b, style.fillBottom.a);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Wraps greedily at spaces and returns the height used. A word wider than the limit gets its own
// line and is not split, and runs of spaces collapse to one. A blank line draws nothing but still
// takes a step. Three lines at size 20 with lineGap 1.5 return 90, the first centred 15 below y.
double drawParagraph(cairo_t* cr, const std::string& text, double x, double y, double width,
                     const TextStyle& style, double lineGap, bool centred) {
  std::vector<std::string> lines;
  std::stringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph, '\n')) {
    std::stringstream words(paragraph);
    std::string word;
    std::string line;
    while (words >> word) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && textWidth(cr, candidate, style) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  const double step = style.size * lineGap;
  double cy = y + step / 2;
  for (const auto& line : lines) {
    const double w = textWidth(cr, line, style);
    drawText(cr, line, centred ? x + width / 2 : x + w / 2, cy, style);
    cy += step;
  }
  return step * static_cast<double>(lines.size());
}

// Moves each colour towards its luminance by amount, where 1 gives full grey: red 200, green 100,
// blue 0 all become 119. Colour and alpha are scaled by the same factor to keep the pixel
// premultiplied. Both arguments belong in 0 to 1, since larger values could leave the byte range.
void desaturate(Canvas& canvas, double amount, double alphaScale) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      unsigned char* p = data + y * stride + x * 4;
      // ARGB32 is a native-endian 32-bit word, so on a little-endian machine the bytes lie as
      // blue, green, red, alpha.
      const double b = p[0], g = p[1], r = p[2];
      const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
      const double a = alphaScale;
      p[0] = static_cast<unsigned char>(std::lround((b + (lum - b) * amount) * a));
      p[1] = static_cast<unsigned char>(std::lround((g + (lum - g) * amount) * a));
      p[2] = static_cast<unsigned char>(std::lround((r + (lum - r) * amount) * a));
      p[3] = static_cast<unsigned char>(std::lround(p[3] * a));
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace assetgen
