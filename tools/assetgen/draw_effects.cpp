// Frame sheets: every frame animation the game plays, one row of equal cells per sheet.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "draw.h"

namespace assetgen {
namespace {

// One cell of the sheet. Positions are in whole-sheet coordinates, so effects add x0 and y0 or use
// cx() and cy(); t drives smooth motion, index drives effects that alternate or step.
struct Frame {
  Canvas& canvas;
  double x0, y0, w, h;  // cell rectangle
  double t;             // 0 for the first frame, 1 for the last
  int index, count;
  double cx() const { return x0 + w / 2; }
  double cy() const { return y0 + h / 2; }
};

// Fades from alpha at the centre to nothing at radius r. The alpha stored in c is ignored; only
// the argument counts. The gradient stays the current source afterwards, so callers set a colour
// before they next paint.
void radialGlow(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  circlePath(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void sparkle(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  setColor(cr, c);
  starPath(cr, x, y, r, r * 0.28, 4, 0);
  cairo_fill(cr);
}

// Selection ring over a piece: a bold gold rim with a soft glow that breathes. It lies on the
// piece's own edge (a 48-unit piece in the cell) and leaves the emblem inside clear.
void fxGlow(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  // Half a sine wave over the sheet: 0.75 at the first frame, 1 in the middle, 0.75 again at the
  // last, so a repeated run has no jump in brightness.
  const double pulse = 0.75 + 0.25 * std::sin(f.t * M_PI);
  const Rgba gold = s.color("palette.gold");
  const double piece = 48, inset = (f.w - piece) / 2, radius = piece * s.number("piece.radius");
  // Rounded rectangle d units inside the piece's edge. The corner radius shrinks by the same d to
  // keep the rims concentric, and stops at 2 so it cannot reach zero or go negative.
  auto rim = [&](double d) {
    roundedRect(cr, f.x0 + inset + d, f.y0 + inset + d, piece - 2 * d, piece - 2 * d, std::max(2.0, radius - d));
  };
  for (int k = 3; k >= 1; --k) {
    setColor(cr, withAlpha({1, 0.95, 0.6, 1}, 0.22 * pulse));
    cairo_set_line_width(cr, 2 + k * 2);
    rim(1);
    cairo_stroke(cr);
  }
  setColor(cr, withAlpha(gold, 1.0));
  cairo_set_line_width(cr, 4.5);
  // Half of the 4.5 stroke lies outside its path, so an inset of 2.25 puts its outer edge exactly
  // on the piece's edge. The white line below slightly overlaps the gold, leaving no gap.
  rim(2.25);
  cairo_stroke(cr);
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.95));
  cairo_set_line_width(cr, 1.5);
  rim(5);
  cairo_stroke(cr);
  // The sparkles sit a quarter turn apart and move a quarter turn over the sheet, so in the last
  // frame each stands where its neighbour began and the loop closes.
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2 + f.t * M_PI / 2 + M_PI / 4;
    sparkle(cr, f.cx() + f.w * 0.34 * std::cos(a), f.cy() + f.h * 0.34 * std::sin(a), 3 + 2 * pulse,
            {1, 1, 1, 0.95});
  }
}

// Magic sparkles flying out from the centre, for recoloured pieces.
void fxSparkle(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  const double t = f.t;
  radialGlow(cr, f.cx(), f.cy(), f.w * (0.25 + 0.25 * t), {1, 1, 1, 1}, 1.0 - t * 0.6);
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.9 * (1 - t)));
  cairo_set_line_width(cr, f.w * 0.05);
  circlePath(cr, f.cx(), f.cy(), f.w * (0.12 + 0.3 * t));
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + t * 0.8;
    const double d = f.w * (0.12 + 0.3 * t);
    sparkle(cr, f.cx() + d * std::cos(a), f.cy() + d * std::sin(a), f.w * (0.17 - 0.07 * t),
            withAlpha(lighten(s.piece(i % 5), 0.15), 1 - t * 0.4));
  }
}

// Big curved arrow turning back: the undo effect.
void fxUndo(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  radialGlow(cr, f.cx(), f.cy(), f.w * 0.48, s.color("palette.blue"), 0.6);
  const double spin = -f.t * M_PI * 1.2;
  const double r = f.w * 0.3;
  cairo_save(cr);
  cairo_translate(cr, f.cx(), f.cy());
  cairo_rotate(cr, spin);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The arrow is drawn twice: a wide ink pass, then a narrower white one on top, which leaves an
  // ink rim of (0.11 - 0.065) / 2 = 0.0225 of the cell width on each side.
  for (int pass = 0; pass < 2; ++pass) {
    setColor(cr, pass == 0 ? s.color("palette.ink") : Rgba{1, 1, 1, 1});
    cairo_set_line_width(cr, pass == 0 ? f.w * 0.11 : f.w * 0.065);
    // The path is cleared first because cairo joins an arc to an existing current point with a
    // straight line. The arc runs from 135 down to -108 degrees, 243 degrees in all.
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, 0, r, M_PI * 0.75, -M_PI * 0.6);
    cairo_stroke(cr);
    const double a = -M_PI * 0.6;
    const double ex = r * std::cos(a), ey = r * std::sin(a);
    cairo_move_to(cr, ex - f.w * 0.12, ey - f.w * 0.02);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, ex + f.w * 0.02, ey + f.w * 0.12);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + spin;
    sparkle(cr, f.cx() + f.w * 0.42 * std::cos(a), f.cy() + f.h * 0.42 * std::sin(a), f.w * 0.04,
            {1, 1, 1, 0.9});
  }
}

// A whirl of piece colours with motion trails: the re-roll effect.
void fxShuffle(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  radialGlow(cr, f.cx(), f.cy(), f.w * 0.48, s.color("palette.purple"), 0.55);
  const double spin = f.t * M_PI * 1.5;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * M_PI / 10 + spin;
    // Even dots close in from 0.34 to 0.16 of the cell width while odd ones move out, and they
    // pass at 0.25 halfway. Dots i and i + 5 share a colour but differ in parity, so each colour
    // has one going each way.
    const double d = f.w * (0.16 + 0.18 * ((i % 2) ? f.t : 1 - f.t));
    const Rgba c = s.piece(i % 5);
    // Trail: an arc behind each dot along its turn.
    setColor(cr, withAlpha(c, 0.55));
    cairo_set_line_width(cr, f.w * 0.05);
    cairo_new_path(cr);
    cairo_arc(cr, f.cx(), f.cy(), d, a - 0.7, a);
    cairo_stroke(cr);
    radialGlow(cr, f.cx() + d * std::cos(a), f.cy() + d * std::sin(a), f.w * 0.09, c, 1.0);
    setColor(cr, lighten(c, 0.2));
    circlePath(cr, f.cx() + d * std::cos(a), f.cy() + d * std::sin(a), f.w * 0.05);
    cairo_fill(cr);
    setColor(cr, darken(c, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  sparkle(cr, f.cx(), f.cy(), f.w * 0.16, {1, 1, 1, 0.95});
}

// Flash, fireball, shock ring, then smoke: reads as a bang even at a glance.
void fxExplosion(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  const double t = f.t;
  const double cx = f.cx(), cy = f.cy(), w = f.w;
  const Rgba orange = s.color("palette.orange"), gold = s.color("palette.gold");
  const Rgba smoke{0.45, 0.42, 0.48, 1};
  // The stages overlap: smoke is painted first and so lies beneath the fireball while t is between
  // 0.3 and 0.8; the ring and sparks run through every frame.
  if (t > 0.3) {
    // Smoke puffs drift outwards and thin out.
    for (int i = 0; i < 7; ++i) {
      const double a = i * 2 * M_PI / 7 + 0.4;
      const double d = w * (0.12 + 0.28 * t);
      // The alpha stays clamped at 1 until t is about 0.52, then falls to 0.42 in the last frame,
      // so smoke lingers after the fireball has gone.
      radialGlow(cr, cx + d * std::cos(a), cy + d * std::sin(a), w * (0.1 + 0.12 * t), smoke, std::min(1.0, 1.2 * (1.35 - t)));
    }
  }
  if (t < 0.8) {
    // Fireball: a jagged burst, orange rim around a hot yellow core.
    const double r = w * (0.16 + 0.32 * std::sqrt(t));
    // The square root above makes the burst quick at first: at t = 0.25 the radius is already 0.32
    // of the width, half of its growth. The three stars differ in point count and angle, which
    // keeps the edge ragged.
    setColor(cr, withAlpha(s.tone("red").base, 0.9 * (1 - t)));
    starPath(cr, cx, cy, r * 1.1, r * 0.75, 12, t * 40);
    cairo_fill(cr);
    setColor(cr, withAlpha(orange, 1 - t * 0.6));
    starPath(cr, cx, cy, r, r * 0.68, 10, 15 + t * 40);
    cairo_fill(cr);
    setColor(cr, withAlpha(gold, 1 - t * 0.5));
    starPath(cr, cx, cy, r * 0.72, r * 0.5, 8, t * 60);
    cairo_fill(cr);
    radialGlow(cr, cx, cy, r * 0.6, {1, 1, 0.9, 1}, 1.0 - t);
  }
  // Shock ring.
  setColor(cr, withAlpha({1, 0.95, 0.8, 1}, 0.9 * (1 - t)));
  cairo_set_line_width(cr, w * 0.04 * (1.2 - t));
  circlePath(cr, cx, cy, w * (0.2 + 0.27 * t));
  cairo_stroke(cr);
  // Sparks flying out.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each spark moves out and shortens to zero length at t = 1; the round cap set above is what
  // still draws it there, as a dot.
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5 + 0.2;
    const double d0 = w * (0.18 + 0.26 * t), d1 = d0 + w * 0.08 * (1 - t);
    setColor(cr, withAlpha(gold, 1 - t * 0.7));
    cairo_set_line_width(cr, w * 0.025);
    cairo_move_to(cr, cx + d0 * std::cos(a), cy + d0 * std::sin(a));
    cairo_line_to(cr, cx + d1 * std::cos(a), cy + d1 * std::sin(a));
    cairo_stroke(cr);
  }
}

// "VS" with a flashing halo.
void fxVersus(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  // Size and strength go by the frame number, not t: alpha starts at 0.6 and reaches 1.0 at index
  // 4.
  radialGlow(cr, f.cx(), f.cy(), f.w * (0.4 + 0.08 * f.index), s.color("palette.gold"), 0.6 + 0.1 * f.index);
  cairo_save(cr);
  cairo_translate(cr, f.cx(), f.cy());
  for (int i = 0; i < 12; ++i) {
    cairo_rotate(cr, M_PI / 6);
    setColor(cr, withAlpha({1, 1, 0.8, 1}, 0.35));
    cairo_move_to(cr, 0, -f.h * 0.08);
    cairo_line_to(cr, f.w * (0.45 + 0.03 * f.index), 0);
    cairo_line_to(cr, 0, f.h * 0.08);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  TextStyle ts = captionStyle(s, f.index % 2 ? "gold" : "red", f.h * 0.55);
  drawText(cr, "VS", f.cx(), f.cy(), ts, f.w * 0.9);
}

// Opponent (top) or player (bottom) plate with a light sweep moving across.
void fxPanel(Frame& f, const Style& s, bool top) {
  cairo_t* cr = f.canvas.cr();
  const Tone tone = s.tone(top ? "red" : "blue");
  cairo_save(cr);
  cairo_rectangle(cr, f.x0, f.y0, f.w, f.h);
  cairo_clip(cr);
  // The plate fills the frame: names and avatars sit near its top; only the edge facing the
  // middle of the screen is cut on a slant.
  const double band = f.h - 6;
  const double by = f.y0 + 3;
  // A function, because each fill or clip consumes the path and it has to be built again. The
  // short side is 0.8 of the band: with a band of 100, the top plate ends at 80 on the left and
  // 100 on the right, the bottom plate the reverse.
  auto shape = [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, f.x0, by);
    cairo_line_to(k, f.x0 + f.w, by);
    cairo_line_to(k, f.x0 + f.w, by + band * (top ? 1.0 : 0.8));
    cairo_line_to(k, f.x0, by + band * (top ? 0.8 : 1.0));
    cairo_close_path(k);
  };
  shape(cr);
  setColor(cr, tone.ink);
  cairo_fill(cr);
  cairo_save(cr);
  // The gloss sits 2 units higher than the ink shape, so a thin ink edge shows below it.
  cairo_translate(cr, 0, -2);
  glossFill(cr, shape, tone, by, by + band, 0.2);
  cairo_restore(cr);
  // Speed lines across the band.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.16));
  for (int i = 0; i < 6; ++i) {
    const double y = by + band * (0.2 + 0.12 * i);
    // (i * 3) % 5 gives 0, 3, 1, 4, 2, 0, which scatters the starts across the plate; the
    // rightmost line ends at 0.57 + 0.35 = 0.92 of the width.
    const double x = f.x0 + f.w * (0.05 + 0.13 * ((i * 3) % 5));
    roundedRect(cr, x, y, f.w * 0.35, 3, 1.5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The sweep moves with the frame number.
  shape(cr);
  cairo_clip(cr);
  const double sx = f.x0 + f.w * (0.2 + 0.6 * f.t);
  // Beyond its ends a gradient repeats the end stops, here fully transparent, so painting the
  // whole clip shows just a band 60 wide centred on sx.
  cairo_pattern_t* g = cairo_pattern_create_linear(sx - 30, 0, sx + 30, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Highlight ring on the chosen avatar, two alternating frames.
void fxRing(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  // With a line of 0.06 the larger ring reaches 0.47 + 0.03 = 0.5 of the width, exactly the cell
  // edge; anything bigger would be cut by the cell's clip.
  const double r = f.w * (f.index == 0 ? 0.44 : 0.47);
  setColor(cr, s.color("palette.gold"));
  cairo_set_line_width(cr, f.w * 0.06);
  circlePath(cr, f.cx(), f.cy(), r);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + f.index * M_PI / 6;
    sparkle(cr, f.cx() + r * std::cos(a), f.cy() + r * std::sin(a), f.w * 0.08, {1, 1, 1, 1});
  }
}

// A bright rim round a piece that swells and fades in turn: the group a hint points at. Drawn
// round the 48-unit piece, inside the cell's margin, so neighbouring rims never touch.
void fxHint(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  const double pulse = 0.6 + 0.4 * std::sin(f.t * M_PI);
  const double piece = 48, inset = (f.w - piece) / 2, radius = piece * s.number("piece.radius");
  auto rim = [&](double d) {
    roundedRect(cr, f.x0 + inset + d, f.y0 + inset + d, piece - 2 * d, piece - 2 * d, std::max(2.0, radius - d));
  };
  // The widest halo stroke, 8 on an inset of 0.5, reaches 3.5 units beyond the piece, so the cell
  // has to be at least 55 wide to hold it.
  for (int k = 3; k >= 1; --k) {
    setColor(cr, withAlpha({0.55, 0.95, 1, 1}, 0.3 * pulse));
    cairo_set_line_width(cr, 2 + k * 2);
    rim(0.5);
    cairo_stroke(cr);
  }
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.7 + 0.3 * pulse));
  cairo_set_line_width(cr, 4.5);
  rim(2.25);
  cairo_stroke(cr);
  setColor(cr, withAlpha(s.color("palette.red"), 0.95));
  cairo_set_line_width(cr, 2);
  rim(5.5);
  cairo_stroke(cr);
}

// Turning ring of light around a prop button while it is armed.
void fxAperture(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  const double r = f.w * 0.42;
  const double spin = f.t * M_PI * 0.8;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 8; ++i) {
    const double a = spin + i * M_PI / 4;
    setColor(cr, withAlpha(i % 2 ? s.color("palette.gold") : Rgba{1, 1, 1, 1}, 0.95));
    cairo_set_line_width(cr, f.w * 0.06);
    cairo_new_path(cr);
    // Segments start every 45 degrees and span 22.5; the round caps extend both ends and narrow
    // the gaps between them.
    cairo_arc(cr, f.cx(), f.cy(), r, a, a + M_PI / 8);
    cairo_stroke(cr);
  }
  sparkle(cr, f.cx() + r * std::cos(spin), f.cy() + r * std::sin(spin), f.w * 0.09, {1, 1, 1, 1});
}

// Alarm clock ringing: shakes left and right.
void fxAlarm(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  // Runs 0, 0.22, 0, -0.22 radians for indexes 0 to 3 and then repeats, so a sheet needs a
  // multiple of four frames to loop evenly.
  const double tilt = 0.22 * std::sin(f.index * M_PI / 2);
  radialGlow(cr, f.cx(), f.cy(), f.w * 0.5, s.color("palette.red"), 0.45);
  cairo_save(cr);
  cairo_translate(cr, f.cx(), f.cy());
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -f.cx(), -f.cy());
  setColor(cr, s.tone("red").base);
  circlePath(cr, f.cx() - f.w * 0.22, f.cy() - f.h * 0.3, f.w * 0.12);
  circlePath(cr, f.cx() + f.w * 0.22, f.cy() - f.h * 0.3, f.w * 0.12);
  cairo_fill(cr);
  drawIcon(f.canvas, "clock", f.cx(), f.cy() + f.h * 0.04, f.w * 0.72, s);
  cairo_restore(cr);
  setColor(cr, s.color("palette.ink"));
  cairo_set_line_width(cr, f.w * 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double side = f.index % 2 ? 1 : -1;
  // Drawn after the restore, so the marks stay level while the clock tilts. They swap sides each
  // frame, and the outer two spread from 0.12 to 0.16 of the height.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, f.cx() + side * f.w * 0.38, f.cy() + i * f.h * 0.12);
    cairo_line_to(cr, f.cx() + side * f.w * 0.47, f.cy() + i * f.h * 0.16);
  }
  cairo_stroke(cr);
}

// Splash landing: a ring of colour drops opening out.
void fxSplash(Frame& f, const Style& s) {
  cairo_t* cr = f.canvas.cr();
  const double d = f.w * (0.12 + 0.28 * f.t);
  radialGlow(cr, f.cx(), f.cy(), f.w * 0.45, {1, 1, 1, 1}, 0.8 - 0.4 * f.t);
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5;
    setColor(cr, withAlpha(s.piece(i % 5), 1 - f.t * 0.4));
    circlePath(cr, f.cx() + d * std::cos(a), f.cy() + d * std::sin(a), f.w * (0.09 - 0.03 * f.t));
    cairo_fill(cr);
  }
}

}  // namespace

// Checks the sheet's layout first, then paints the frames from left to right and returns their
// rectangles in the same order. For cell=64x64 and 8 frames the canvas must be 512x64, otherwise
// it throws.
std::vector<FrameRect> drawSheet(Canvas& canvas, const AssetFile& file, const Style& style) {
  const std::string anim = file.param("anim");
  const int frames = static_cast<int>(file.number("frames", 1));
  const std::string cell = file.param("cell");
  const auto x = cell.find('x');
  if (x == std::string::npos) throw std::runtime_error(file.path + ": sheet needs cell=WxH");
  const int cw = std::stoi(cell.substr(0, x)), ch = std::stoi(cell.substr(x + 1));
  if (cw * frames != canvas.width() || ch != canvas.height()) {
    throw std::runtime_error(file.path + ": sheet size does not match frames x cell");
  }
  const std::string fx = file.param("fx");
  std::vector<FrameRect> out;
  const auto names = frameNames(anim, frames);
  for (int i = 0; i < frames; ++i) {
    // Dividing by frames - 1 makes the last frame reach t = 1 exactly: 5 frames give 0, 0.25, 0.5,
    // 0.75, 1. A single frame would divide by zero, so it uses 0.
    Frame f{canvas, static_cast<double>(i * cw), 0, static_cast<double>(cw), static_cast<double>(ch),
            frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0, i, frames};
    cairo_t* cr = canvas.cr();
    // Save and clip isolate the cell: glows and sparkles cannot spill into the neighbour, and the
    // restore also drops line caps, widths and colours the effect has set.
    cairo_save(cr);
    cairo_rectangle(cr, i * cw, 0, cw, ch);
    cairo_clip(cr);
    if (fx == "glow") fxGlow(f, style);
    else if (fx == "sparkle") fxSparkle(f, style);
    else if (fx == "undo") fxUndo(f, style);
    else if (fx == "shuffle") fxShuffle(f, style);
    else if (fx == "explosion") fxExplosion(f, style);
    else if (fx == "versus") fxVersus(f, style);
    else if (fx == "panel_up") fxPanel(f, style, true);
    else if (fx == "panel_down") fxPanel(f, style, false);
    else if (fx == "ring") fxRing(f, style);
    else if (fx == "hint") fxHint(f, style);
    else if (fx == "aperture") fxAperture(f, style);
    else if (fx == "alarm") fxAlarm(f, style);
    else if (fx == "splash") fxSplash(f, style);
    else throw std::runtime_error(file.path + ": unknown effect " + fx);
    cairo_restore(cr);
    out.push_back({names[static_cast<size_t>(i)], i * cw, 0, cw, ch});
  }
  return out;
}

}  // namespace assetgen
