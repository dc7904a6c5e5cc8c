// Pieces, colour swatches, avatars, the particle sprite and digit fonts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "draw.h"

namespace assetgen {
namespace {

// Paints the small raster art of the set with cairo: pieces, swatches, faces, a particle, digit
// sheets and the window icon. drawPiece is the shared core; the piece, swatch and icon drawers
// only choose colour, look, centre and cell size and hand over to it. It takes its mark and look
// names from comma lists in the style, and markPath turns a mark name into an outline that the
// caller then strokes or fills. Avatars, the particle and digits do not use pieces. Paint order
// matters throughout, since later layers cover earlier ones.
Tone pieceTone(const Style& s, int colour) {
  const Rgba base = s.piece(colour);
  return {lighten(base, s.number("piece.light")), base, darken(base, s.number("piece.dark")),
          darken(base, s.number("piece.ink"))};
}

}  // namespace

// Adds an outline to the current path and paints nothing. The size is nominal: a circle of size 40
// gets radius 18, so it spans 36. An unknown name throws before anything is added.
void markPath(cairo_t* cr, const std::string& mark, double cx, double cy, double size) {
  if (mark == "drop") dropPath(cr, cx, cy, size);
  else if (mark == "triangle") trianglePath(cr, cx, cy, size);
  else if (mark == "star") softStarPath(cr, cx, cy + size * 0.04, size * 0.55, size * 0.26, 5);
  else if (mark == "heart") heartPath(cr, cx, cy + size * 0.02, size * 1.05);
  else if (mark == "diamond") diamondPath(cr, cx, cy, size * 0.8, size);
  else if (mark == "circle") circlePath(cr, cx, cy, size * 0.45);
  else throw std::runtime_error("unknown piece mark " + mark);
}

// Counts from zero and trims spaces only. An empty item between two commas comes back as "", while
// an index past the end, or a negative one, throws.
std::string listItem(const std::string& list, int index) {
  std::stringstream in(list);
  std::string item;
  for (int i = 0; std::getline(in, item, ','); ++i) {
    if (i == index) {
      const auto b = item.find_first_not_of(' ');
      const auto e = item.find_last_not_of(' ');
      // For " star " b is 1 and e is 4, so four characters are kept. An all-blank item has no b
      // and returns before the subtraction matters.
      return b == std::string::npos ? "" : item.substr(b, e - b + 1);
    }
  }
  throw std::runtime_error("list '" + list + "' has no item " + std::to_string(index));
}

void drawPiece(Canvas& c, int colour, int skin, double cx, double cy, double size, const Style& s) {
  cairo_t* cr = c.cr();
  const Tone tone = pieceTone(s, colour);
  // The body, its rim and its shadow all end inside the cell, so nothing is cut at the edge.
  const double half = size * 0.42;
  // Every colour keeps its own mark in every look, so colour is never the only cue.
  const std::string mark = listItem(s.text("piece.marks"), std::clamp(colour, 0, 4));
  // A skin outside 0 to 2 uses the nearest end of the list. Any look name other than tile or
  // bubble takes the branch where the mark is the body.
  const std::string look = listItem(s.text("piece.looks"), std::clamp(skin, 0, 2));
  PathFn body;
  if (look == "tile") {
    body = [&](cairo_t* k) { roundedRect(k, cx - half, cy - half, half * 2, half * 2, size * s.number("piece.radius")); };
  } else if (look == "bubble") {
    body = [&](cairo_t* k) { circlePath(k, cx, cy, half); };
  } else {
    // The mark itself as the whole piece, scaled to fill the cell about as much as a tile, but
    // never past the tile's own bounds: its rim stays whole inside the picture.
    double k2 = half * s.number("piece.fill_" + mark);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Clears the path before and after, so the trial outline neither mixes with an older one nor
    // leaks into the next stroke. The extents cover the bare outline, without the rim's line
    // width.
    auto measure = [&] {
      cairo_new_path(cr);
      markPath(cr, mark, cx, cy, k2);
      cairo_path_extents(cr, &x1, &y1, &x2, &y2);
      cairo_new_path(cr);
    };
    measure();
    // With size 100, half is 42. A mark 96 wide and 80 high has a reach of 48, so k2 shrinks by
    // 42/48 and the mark becomes 84 wide.
    const double reach = std::max(x2 - x1, y2 - y1) / 2.0;
    if (reach > half) {
      k2 *= half / reach;
      // The bounds move when the scale changes, and the centring below needs the final ones.
      measure();
    }
    // Centred on its own bounds, so a mark heavier at one end sits in the middle of the cell.
    const double dx = cx - (x1 + x2) / 2.0, dy = cy - (y1 + y2) / 2.0;
    // Captured by value because dx, dy and k2 end with this block, while body is called after it.
    body = [=](cairo_t* k) { markPath(k, mark, cx + dx, cy + dy, k2); };
  }
  softShadow(c, body, size * 0.06, 0, size * 0.02, withAlpha(s.color("palette.shadow"), 0.45));
  body(cr);
  setColor(cr, tone.ink);
  // The stroke straddles the outline, so half its width lies outside: at size 100 the rim ends 42
  // + 3.5 = 45.5 from the centre, within the cell's 50. The opaque shading painted next hides the
  // inner half.
  cairo_set_line_width(cr, size * 0.07);
  // Round joins stop the sharp tips of stars and triangles from growing long mitre spikes.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_save(cr);
  body(cr);
  // This clip holds the shading and the gloss inside the body until the matching restore. Clipping
  // uses up the path, as stroking did, which is why body is called again for each step.
  cairo_clip(cr);
  // Depth: radial shading lit from the upper left.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - half * 0.35, cy - half * 0.4, half * 0.1, cx, cy, half * 1.45);
  cairo_pattern_add_color_stop_rgba(g, 0, tone.light.r, tone.light.g, tone.light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.5, tone.base.r, tone.base.g, tone.base.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, tone.dark.r, tone.dark.g, tone.dark.b, 1);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Glossy highlight across the top.
  cairo_pattern_t* hl = cairo_pattern_create_linear(0, cy - half, 0, cy);
  cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, s.number("piece.gloss"));
  cairo_pattern_add_color_stop_rgba(hl, 1, 1, 1, 1, 0);
  cairo_set_source(cr, hl);
  // The squash applies only while the ellipse is built. The path survives the restore, and the
  // gradient was set before the scaling, so it still runs from the top of the body to cy. The
  // ellipse ends just above cy, where the gloss reaches zero.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - half * 0.45);
  cairo_scale(cr, 1.0, 0.55);
  circlePath(cr, 0, 0, half * 0.8);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(hl);
  cairo_restore(cr);
  // The emblem: the same mark for a colour in every look.
  const bool shaped = look != "tile" && look != "bubble";
  // When the body is already the mark, the emblem is a smaller copy nested inside it: 34 instead
  // of 50 at size 100.
  const double markSize = shaped ? size * 0.34 : size * 0.5;
  const double my = shaped && mark == "triangle" ? cy + size * 0.08 : cy + size * 0.02;
  markPath(cr, mark, cx, my, markSize);
  setColor(cr, withAlpha(tone.ink, 0.55));
  cairo_set_line_width(cr, size * 0.045);
  // Keeps the path so the fill can go over the inner half of the ink line.
  cairo_stroke_preserve(cr);
  setColor(cr, withAlpha({1, 1, 1, 1}, s.number("piece.mark_alpha")));
  cairo_fill(cr);
  // A small sparkle catches the light.
  setColor(cr, {1, 1, 1, 0.95});
  starPath(cr, cx - half * 0.5, cy - half * 0.5, size * 0.1, size * 0.03, 4, 0);
  cairo_fill(cr);
}

void drawStarPiece(Canvas& c, const AssetFile& f, const Style& s) {
  const int colour = static_cast<int>(f.number("colour", 0));
  // In a pattern entry the file's index picks the look and the colour stays fixed; drawSwatch uses
  // the index for the colour instead.
  const int skin = f.entry->isPattern ? f.index : static_cast<int>(f.number("skin", 0));
  drawPiece(c, colour, skin, c.width() / 2.0, c.height() / 2.0, std::min(c.width(), c.height()), s);
}

void drawSwatch(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const int colour = f.entry->isPattern ? f.index : static_cast<int>(f.number("colour", 0));
  const bool lit = f.param("lit", "0") == "1";
  const double size = std::min(c.width(), c.height());
  if (lit) {
    // The chosen swatch glows and carries a tick.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.width() / 2.0, c.height() / 2.0, size * 0.3,
                                                     c.width() / 2.0, c.height() / 2.0, size * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  // Swatches use the first look. The piece covers the middle of the glow, and shrinks when lit to
  // give the frame more room.
  drawPiece(c, colour, 0, c.width() / 2.0, c.height() / 2.0, size * (lit ? 0.82 : 0.9), s);
  if (lit) {
    setColor(cr, {1, 1, 1, 1});
    cairo_set_line_width(cr, size * 0.07);
    // Inset by more than half the line, so the frame ends inside the picture.
    roundedRect(cr, size * 0.1, size * 0.1, size * 0.8, size * 0.8, size * 0.22);
    cairo_stroke(cr);
    drawIcon(c, "tick", c.width() - size * 0.24, size * 0.24, size * 0.34, s);
  }
}

// Everything variable comes from n, so the same index gives the same face on every run.
void drawAvatar(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const int n = f.entry->isPattern ? f.index : 1;
  const double size = std::min(c.width(), c.height());
  // The disc leaves room on every side for its shadow to fade out inside the picture.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0 - 1, r = size * 0.42;
  uint32_t h = static_cast<uint32_t>(n) * 2654435761u;
  // Returns 0 to k - 1 and advances h each time. The order of the calls is therefore part of each
  // face: adding or moving one changes the picks after it. Unsigned overflow simply wraps.
  auto pick = [&](int k) {
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<uint32_t>(k));
  };
  static const char* backs[] = {"blue", "green", "yellow", "red", "purple", "orange", "teal"};
  static const char* skins[] = {"#FFE0C4", "#F5C9A0", "#D9A27A", "#A8714F", "#7A4E34"};
  static const char* hairs[] = {"#3B2A20", "#6B3E1F", "#E0B050", "#C0392B", "#2C2C3A", "#8E5CC0", "#F2F2F2"};
  // Numbers start at 1, so 1 and 8 both get blue. The 7 here and the arguments of pick below must
  // match the array lengths.
  const Tone back = s.tone(backs[(n - 1) % 7]);
  const Rgba skin = *parseColor(skins[pick(5)]);
  const Rgba hair = *parseColor(hairs[pick(7)]);
  // Styles 2 and 3 share the same fringe, and 3 adds long hair behind the head. For extra, 0 and 3
  // add nothing.
  const int hairStyle = pick(4);
  const int extra = pick(4);
  softShadow(c, [&](cairo_t* k) { circlePath(k, cx, cy, r); }, 4, 0, 1.5, withAlpha(s.color("palette.shadow"), 0.5));
  glossFill(cr, [&](cairo_t* k) { circlePath(k, cx, cy, r); }, back, cy - r, cy + r, 0.3);
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  // Shoulders, head, hair, face.
  setColor(cr, darken(back.base, 0.35));
  // With y growing downwards, the arc from pi to 2 pi is the upper half: shoulders peaking at cy +
  // 0.3 r, with the disc's clip cutting off what falls below.
  cairo_arc(cr, cx, cy + r * 1.05, r * 0.75, M_PI, 2 * M_PI);
  cairo_fill(cr);
  const double hx = cx, hy = cy - r * 0.02, hr = r * 0.48;
  // Painted before the head, so the face covers its middle and the hair shows only around it.
  if (hairStyle == 3) {
    setColor(cr, hair);
    roundedRect(cr, hx - hr * 1.1, hy - hr * 0.6, hr * 2.2, hr * 1.9, hr * 0.8);
    cairo_fill(cr);
  }
  setColor(cr, skin);
  circlePath(cr, hx, hy, hr);
  cairo_fill(cr);
  setColor(cr, hair);
  cairo_new_path(cr);
  if (hairStyle == 0) {
    cairo_arc(cr, hx, hy - hr * 0.1, hr * 1.02, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
  } else if (hairStyle == 1) {
    for (int i = 0; i < 5; ++i) {
      // Centres are 0.4 hr apart and radii 0.3 hr, so neighbouring curls overlap into one row.
      circlePath(cr, hx - hr * 0.8 + i * hr * 0.4, hy - hr * 0.75, hr * 0.3);
    }
  } else {
    cairo_arc(cr, hx, hy - hr * 0.05, hr * 1.05, M_PI * 0.95, M_PI * 2.05);
    cairo_line_to(cr, hx + hr * 0.4, hy - hr * 0.35);
    cairo_line_to(cr, hx - hr * 0.6, hy - hr * 0.4);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  setColor(cr, {0.15, 0.1, 0.12, 1});
  circlePath(cr, hx - hr * 0.36, hy + hr * 0.05, hr * 0.11);
  circlePath(cr, hx + hr * 0.36, hy + hr * 0.05, hr * 0.11);
  cairo_fill(cr);
  setColor(cr, {1, 1, 1, 0.9});
  circlePath(cr, hx - hr * 0.32, hy + hr * 0.01, hr * 0.04);
  circlePath(cr, hx + hr * 0.4, hy + hr * 0.01, hr * 0.04);
  cairo_fill(cr);
  setColor(cr, withAlpha(s.color("palette.red"), 0.35));
  circlePath(cr, hx - hr * 0.58, hy + hr * 0.35, hr * 0.13);
  circlePath(cr, hx + hr * 0.58, hy + hr * 0.35, hr * 0.13);
  cairo_fill(cr);
  setColor(cr, {0.45, 0.15, 0.15, 1});
  cairo_set_line_width(cr, hr * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // These angles pass through the bottom of the circle, which makes the mouth a smile.
  cairo_arc(cr, hx, hy + hr * 0.28, hr * 0.28, M_PI * 0.2, M_PI * 0.8);
  cairo_stroke(cr);
  if (extra == 1) {
    // Glasses.
    setColor(cr, {0.15, 0.15, 0.2, 1});
    cairo_set_line_width(cr, hr * 0.08);
    circlePath(cr, hx - hr * 0.36, hy + hr * 0.05, hr * 0.22);
    circlePath(cr, hx + hr * 0.36, hy + hr * 0.05, hr * 0.22);
    cairo_stroke(cr);
  } else if (extra == 2) {
    // A little star clip in the hair.
    setColor(cr, s.color("palette.gold"));
    starPath(cr, hx + hr * 0.6, hy - hr * 0.6, hr * 0.28, hr * 0.12, 5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  setColor(cr, s.tone("gold").base);
  cairo_set_line_width(cr, size * 0.05);
  // Drawn after the clip is dropped. At size 100 the ring spans 37.5 to 42.5 from the centre,
  // covering the disc's edge at 42.
  circlePath(cr, cx, cy, r - size * 0.02);
  cairo_stroke(cr);
}

void drawParticle(Canvas& c, const AssetFile&, const Style&) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0;
  // White so the particle system's colour tints it; a soft core with four rays.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  circlePath(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setColor(cr, {1, 1, 1, 0.95});
  starPath(cr, cx, cy, r * 0.95, r * 0.18, 4, 0);
  cairo_fill(cr);
}

void drawDigits(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const std::string cell = f.param("cell");
  const auto x = cell.find('x');
  if (x == std::string::npos) throw std::runtime_error(f.path + ": digits need cell=WxH");
  const int cw = std::stoi(cell.substr(0, x)), ch = std::stoi(cell.substr(x + 1));
  const std::string first = f.param("first", "0");
  // The default of 11 gives the ten digits and then ':', the character that follows '9' in ASCII.
  const int count = static_cast<int>(f.number("count", 11));
  // Cells must fill the sheet exactly: eleven cells of 24x32 need a picture of 264 by 32.
  if (cw * count != c.width() || ch != c.height()) {
    throw std::runtime_error(f.path + ": sheet size does not match cells");
  }
  TextStyle ts = captionStyle(s, f.param("tone", "digits"), ch * 0.98);
  ts.outlineWidth = std::max(1.0, ch * s.number("digits.outline"));
  ts.shadowOffset = std::max(1.0, ch * 0.05);
  for (int i = 0; i < count; ++i) {
    const std::string glyph(1, static_cast<char>(first[0] + i));
    const double w = textWidth(cr, glyph, ts) + ts.outlineWidth * 2;
    // Narrows wide glyphs but never stretches thin ones: a glyph 30 wide in a cell of 24 is scaled
    // by 23/30, at full height.
    const double squeeze = std::min(1.0, (cw - 1.0) / w);
    cairo_save(cr);
    cairo_rectangle(cr, i * cw, 0, cw, ch);
    cairo_clip(cr);
    // Moving the origin to the cell's middle first makes the squeeze act about that middle.
    cairo_translate(cr, i * cw + cw / 2.0, 0);
    cairo_scale(cr, squeeze, 1.0);
    drawText(cr, glyph, 0, ch / 2.0 - ch * 0.02, ts);
    cairo_restore(cr);
  }
}

}  // namespace assetgen

namespace assetgen {

// The window icon: four pieces of the board on a rounded night tile, readable at 16 pixels.
void drawAppIcon(Canvas& c, const AssetFile&, const Style& s) {
  cairo_t* cr = c.cr();
  const double size = std::min(c.width(), c.height());
  const Rgba night = s.color("palette.night");
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, size);
  const Rgba top = lighten(night, 0.25);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, night.r, night.g, night.b, 1);
  roundedRect(cr, size * 0.03, size * 0.03, size * 0.94, size * 0.94, size * 0.2);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The centres are one cell apart, so the four cells meet in the middle: at size 100 they run
  // from 7 to 50 and from 50 to 93, inside the tile's 3 to 97.
  const double cell = size * 0.43;
  const double a = size * 0.285;
  const double b = size * 0.715;
  const int colours[4] = {0, 2, 3, 1};
  const double xs[4] = {a, b, a, b};
  const double ys[4] = {a, a, b, b};
  for (int i = 0; i < 4; ++i) drawPiece(c, colours[i], 0, xs[i], ys[i], cell, s);
}

}  // namespace assetgen
