// Drawing helpers over cairo: surfaces, shapes, soft shadows, glossy fills and DejaVu text.
// Each worker thread draws on its own surfaces and fonts; nothing here is shared between threads.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "style.h"

namespace assetgen {

// An ARGB32 picture being drawn. Owns its surface and context.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return m_cr; }
  cairo_surface_t* surface() const { return m_surface; }
  int width() const { return m_width; }
  int height() const { return m_height; }

 private:
  int m_width;
  int m_height;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

using PathFn = std::function<void(cairo_t*)>;

void setColor(cairo_t* cr, const Rgba& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg = -90.0);
// Star with rounded tips: the points are joined by short arcs.
void softStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void diamondPath(cairo_t* cr, double cx, double cy, double w, double h);
void trianglePath(cairo_t* cr, double cx, double cy, double size);
void dropPath(cairo_t* cr, double cx, double cy, double size);
void circlePath(cairo_t* cr, double cx, double cy, double r);

// A blurred copy of the path's shape, offset and tinted, painted under whatever comes next.
void softShadow(Canvas& canvas, const PathFn& path, double blur, double dx, double dy,
                const Rgba& color);
// Vertical gradient light -> base -> dark inside the path, then a gloss highlight on its upper half.
void glossFill(cairo_t* cr, const PathFn& path, const Tone& tone, double top, double bottom,
               double gloss);
// Blurs the whole canvas (used for glows).
void blurCanvas(Canvas& canvas, double radius);

struct TextStyle {
  double size = 20.0;
  bool bold = true;
  Rgba fill{1, 1, 1, 1};
  Rgba fillBottom{1, 1, 1, 1};  // vertical gradient end; same as fill for a flat colour
  Rgba outline{0, 0, 0, 0};
  double outlineWidth = 0.0;
  Rgba shadow{0, 0, 0, 0};
  double shadowOffset = 0.0;
};

// Loads DejaVu faces for this thread from the given folder (once per thread).
void useFontFolder(const std::string& folder);
// Width of one line of text at the style's size.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws one line centred at (cx, cy); shrinks the size so the line fits maxWidth.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style,
              double maxWidth = 0.0);
// Word-wrapped paragraph, lines split also at '\n'; returns the height used.
double drawParagraph(cairo_t* cr, const std::string& text, double x, double y, double width,
                     const TextStyle& style, double lineGap = 1.3, bool centred = false);

// Converts the canvas in place: RGB turned grey (keeping brightness), alpha scaled.
void desaturate(Canvas& canvas, double amount, double alphaScale);

}  // namespace assetgen
