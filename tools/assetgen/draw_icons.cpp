// Icons: coins, gems, tools, props and the small symbols on buttons, all in one glossy manner.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "draw.h"

namespace assetgen {
namespace {

// Shadow, dark outline and glossy body for one closed shape: the common icon recipe.
void solid(Canvas& c, const PathFn& path, const Tone& tone, double top, double bottom,
           double outline, const Style& s) {
  // Callers pass the gloss range (top, bottom) by hand because it can't be read from the path
  // function: change a shape's height and those two numbers must follow. The path function runs
  // more than once, so it must give the same shape each time. It may simply append to the current
  // path, so callers have to stroke or fill their own pending path first.
  cairo_t* cr = c.cr();
  // A tight shadow: icons sit close to their picture's edge and it must fade out before it.
  softShadow(c, path, 2, 0, std::min(1.0, outline * 0.8), withAlpha(s.color("palette.shadow"), 0.35));
  // The stroke is centred on the edge and twice the outline wide, so half falls outside and the
  // gloss fill then covers the inner half. An outline of 4 is stroked at 8 and shows as a 4 unit
  // rim. Filling before stroking would let the dark line eat into the body.
  path(cr);
  setColor(cr, tone.ink);
  cairo_set_line_width(cr, outline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The stroke consumed the path, which is why the function is handed over again here. Source,
  // line width and round join stay changed after the call, so code that draws more detail
  // afterwards sets its own colour and width.
  glossFill(cr, path, tone, top, bottom, s.number("icon.gloss"));
}

// A white symbol stroked with a dark edge, for marks on top of buttons.
void mark(cairo_t* cr, const PathFn& path, double width, const Rgba& ink, bool fill = false) {
  // Cap and join are set before both passes so the dark and the white stroke end in the same round
  // shape and the rim keeps an even width around the tips.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path(cr);
  setColor(cr, ink);
  // For an open line of width 10 the dark pass is 19 wide and the white one 10, leaving a rim of
  // 4.5 on each side. With fill set, white covers the whole interior instead, so the visible rim
  // is the outer half of the dark stroke, 9.5.
  cairo_set_line_width(cr, width * 1.9);
  // Preserving the path lets the same outline be stroked next; a plain fill would clear it and the
  // rim would vanish.
  if (fill) cairo_fill_preserve(cr);
  cairo_stroke(cr);
  // The dark stroke emptied the path, so it is built a second time. All subpaths get their dark
  // pass before any white is laid down, which is why marks made of several parts pass them in one
  // path.
  path(cr);
  setColor(cr, {1, 1, 1, 1});
  if (fill) {
    cairo_fill(cr);
  } else {
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// The outline adds r * 0.1 outside the radius, so the coin really reaches 1.1 r. The inner ring
// and the star are drawn straight over the gloss with a slightly transparent tone, letting the
// shading show through them.
void coin(Canvas& c, double cx, double cy, double r, const Style& s) {
  const Tone gold = s.tone("gold");
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy, r); }, gold, cy - r, cy + r, r * 0.1, s);
  cairo_t* cr = c.cr();
  setColor(cr, withAlpha(gold.dark, 0.9));
  cairo_set_line_width(cr, r * 0.09);
  circlePath(cr, cx, cy, r * 0.68);
  cairo_stroke(cr);
  setColor(cr, withAlpha(gold.ink, 0.8));
  starPath(cr, cx, cy + r * 0.03, r * 0.42, r * 0.18, 5);
  cairo_fill(cr);
}

// Six-sided stone with a flat top, widest at mid and pointed at the bottom. With size 100 it is 90
// wide, and its three heights lie at about -35, -9 and +39 from cy. The rim of 4.5 brings the half
// width to 49.5, just inside a picture of that size.
void gem(Canvas& c, double cx, double cy, double size, const Style& s, const std::string& toneName) {
  const Tone tone = s.tone(toneName);
  const double w = size * 0.9, h = size * 0.78;
  const double top = cy - h * 0.45, mid = cy - h * 0.12, bottom = cy + h * 0.5;
  auto outline = [&](cairo_t* k) {
    // A fresh subpath keeps the shape from being joined to an earlier point, and closing it gives
    // the last corner a round join instead of two loose line ends.
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - w * 0.28, top);
    cairo_line_to(k, cx + w * 0.28, top);
    cairo_line_to(k, cx + w * 0.5, mid);
    cairo_line_to(k, cx, bottom);
    cairo_line_to(k, cx - w * 0.5, mid);
    cairo_close_path(k);
  };
  solid(c, outline, tone, top, bottom, size * 0.045, s);
  cairo_t* cr = c.cr();
  // Facets: a lighter crown and two darker pavilion faces.
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.35));
  // The facets reuse the outline's corner points (0.28 w at top, 0.5 w at mid, the tip at bottom).
  // If the outline's fractions change, these must change with them or the facets will spill over
  // the rim or leave a gap.
  cairo_move_to(cr, cx - w * 0.28, top);
  cairo_line_to(cr, cx + w * 0.28, top);
  cairo_line_to(cr, cx + w * 0.16, mid);
  cairo_line_to(cr, cx - w * 0.16, mid);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, withAlpha(tone.dark, 0.45));
  cairo_move_to(cr, cx + w * 0.16, mid);
  cairo_line_to(cr, cx + w * 0.5, mid);
  cairo_line_to(cr, cx, bottom);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.9));
  starPath(cr, cx - w * 0.22, top + h * 0.1, size * 0.09, size * 0.025, 4, 0);
  cairo_fill(cr);
}

// The face is built from the outside in: a blue rim disc, a white dial at 0.74 r, ticks that end
// at 0.68 r so they stay on the white, and last the hands.
void clockFace(Canvas& c, double cx, double cy, double r, const Style& s) {
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy, r); }, s.tone("blue"), cy - r, cy + r, r * 0.1, s);
  cairo_t* cr = c.cr();
  setColor(cr, {1, 1, 1, 1});
  circlePath(cr, cx, cy, r * 0.74);
  cairo_fill(cr);
  setColor(cr, s.color("palette.ink"));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Twelve ticks, one every 30 degrees. Each has its own move, so they gather in one path without
  // being joined and are drawn by the single stroke after the loop. Cairo reads the line width
  // when stroking, so setting it after the path is built is enough.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.68 * std::cos(a), cy + r * 0.68 * std::sin(a));
  }
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
  cairo_set_line_width(cr, r * 0.1);
  // The long hand points straight up with length 0.48 r. The short one goes right and a little
  // down, about 0.35 r long, since y grows downwards. Moving back to the centre starts the second
  // hand there rather than at the tip of the first.
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.48);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.34, cy + r * 0.1);
  cairo_stroke(cr);
}

// The shackle is painted before the body. Its legs run down to cy + size * 0.05 while the body
// starts at cy - size * 0.05, so the body hides their ends and the two parts look joined.
void padlock(Canvas& c, double cx, double cy, double size, const Style& s) {
  cairo_t* cr = c.cr();
  const Tone tone = s.tone("gold");
  setColor(cr, tone.ink);
  cairo_set_line_width(cr, size * 0.16);
  // With y pointing down, the angles from pi to 2 pi trace the upper half circle from left to
  // right. The arc therefore ends on the right, where the right leg continues from it; the left
  // leg needs its own move.
  cairo_arc(cr, cx, cy - size * 0.08, size * 0.24, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + size * 0.24, cy + size * 0.05);
  cairo_move_to(cr, cx - size * 0.24, cy + size * 0.05);
  cairo_line_to(cr, cx - size * 0.24, cy - size * 0.08);
  cairo_stroke(cr);
  setColor(cr, lighten(tone.ink, 0.5));
  // A lighter line of 0.07 on the dark one of 0.16 leaves a dark edge of 0.045 of the size on both
  // sides. It follows just the bow and not the legs.
  cairo_set_line_width(cr, size * 0.07);
  cairo_arc(cr, cx, cy - size * 0.08, size * 0.24, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  solid(c, [&](cairo_t* k) { roundedRect(k, cx - size * 0.36, cy - size * 0.05, size * 0.72, size * 0.5, size * 0.1); },
        tone, cy - size * 0.05, cy + size * 0.45, size * 0.05, s);
  setColor(cr, tone.ink);
  circlePath(cr, cx, cy + size * 0.15, size * 0.07);
  cairo_fill(cr);
  // The slot starts at the centre of the keyhole's circle, so the two fills overlap and leave no
  // seam.
  cairo_rectangle(cr, cx - size * 0.03, cy + size * 0.15, size * 0.06, size * 0.16);
  cairo_fill(cr);
}

void bomb(Canvas& c, double cx, double cy, double size, const Style& s) {
  cairo_t* cr = c.cr();
  // With size 100 the body has radius 34 around (-12, +13) from the centre, so its left rim lies
  // at -12 - 34 - 4 = -50. The spark's centre comes out at about (+34, -35), and with its radius
  // of 14 it ends near +48 and -49.
  const double r = size * 0.34;
  // The body sits low and left so the fuse's spark stays inside the picture with it.
  const double bx = cx - size * 0.12, by = cy + size * 0.13;
  setColor(cr, s.color("palette.ink"));
  cairo_set_line_width(cr, size * 0.06);
  // The fuse starts about 0.94 r from the body's centre, which is inside the disc. Drawn first,
  // that end gets covered by the body and the cap, so the fuse seems to come out of the bomb.
  cairo_move_to(cr, bx + r * 0.5, by - r * 0.8);
  cairo_curve_to(cr, bx + r * 0.8, by - r * 1.4, bx + r * 1.2, by - r * 1.1, bx + r * 1.3, by - r * 1.35);
  cairo_stroke(cr);
  solid(c, [&](cairo_t* k) { circlePath(k, bx, by, r); }, s.tone("steel"), by - r, by + r, size * 0.04, s);
  solid(c, [&](cairo_t* k) { roundedRect(k, bx + r * 0.25, by - r * 1.05, r * 0.55, r * 0.4, 2); },
        s.tone("steel"), by - r * 1.05, by - r * 0.65, size * 0.03, s);
  setColor(cr, s.color("palette.orange"));
  // Both sparks share a centre just beyond the fuse's end and hide its tip. The larger orange one
  // must come first, or it would cover the gold one.
  starPath(cr, bx + r * 1.35, by - r * 1.4, size * 0.14, size * 0.05, 6, 0);
  cairo_fill(cr);
  setColor(cr, s.color("palette.gold"));
  starPath(cr, bx + r * 1.35, by - r * 1.4, size * 0.08, size * 0.03, 6, 30);
  cairo_fill(cr);
}

// Adds one closed arrow to the current path and neither strokes nor fills it, so several arrows
// can be gathered before one mark. It reaches from -0.4 to +0.45 of the size along its direction,
// so it isn't quite centred on cx.
void arrowShape(cairo_t* k, double cx, double cy, double size, double dir) {
  // Right-pointing block arrow, mirrored for dir < 0.
  const double s = size * dir;
  cairo_new_sub_path(k);
  cairo_move_to(k, cx - s * 0.4, cy - size * 0.14);
  cairo_line_to(k, cx + s * 0.05, cy - size * 0.14);
  cairo_line_to(k, cx + s * 0.05, cy - size * 0.34);
  cairo_line_to(k, cx + s * 0.45, cy);
  cairo_line_to(k, cx + s * 0.05, cy + size * 0.34);
  cairo_line_to(k, cx + s * 0.05, cy + size * 0.14);
  cairo_line_to(k, cx - s * 0.4, cy + size * 0.14);
  cairo_close_path(k);
}


// Radius 0.44 plus the coin's rim of a tenth of it makes 0.484 of the size, which keeps the whole
// coin within half a picture of the centre.
void drawCoin(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  coin(c, cx, cy, size * 0.44, s);
}

void drawDiamond(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  gem(c, cx, cy, size, s, "gem");
}

void drawHeart(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  // The name parameter is unused here and in many of these functions, and so is the variant; they
  // are present because the icon table stores a single function type for all its entries.
  solid(c, [&](cairo_t* k) { heartPath(k, cx, cy + size * 0.03, size * 0.95); }, s.tone("red"),
        cy - size * 0.42, cy + size * 0.45, size * 0.05, s);
}

void drawStar(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  // A five-pointed star standing on two points reaches its full radius upwards but only about 0.81
  // of it downwards. Moving the centre down by 0.04 evens this out: about -0.44 at the top and
  // +0.43 at the bottom, close to the gloss range given here.
  solid(c, [&](cairo_t* k) { softStarPath(k, cx, cy + size * 0.04, size * 0.48, size * 0.22, 5); },
        s.tone("gold"), cy - size * 0.45, cy + size * 0.42, size * 0.05, s);
}

void drawLock(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  padlock(c, cx, cy, size, s);
}

void drawTick(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  // The disc goes first and the tick on top. Its radius of 0.44 and rim of 0.05 add up to 0.49 of
  // the size.
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy, size * 0.44); }, s.tone("green"), cy - size * 0.44,
        cy + size * 0.44, size * 0.05, s);
  mark(cr, [&](cairo_t* k) {
    // Starting with an empty path drops any leftover point. The tick is an open line, so it is
    // marked without fill: filling would close it implicitly and turn it into a triangle.
    cairo_new_path(k);
    cairo_move_to(k, cx - size * 0.2, cy);
    cairo_line_to(k, cx - size * 0.05, cy + size * 0.16);
    cairo_line_to(k, cx + size * 0.22, cy - size * 0.16);
  }, size * 0.1, ink);
}

void drawClose(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy, size * 0.44); }, s.tone("red"), cy - size * 0.44,
        cy + size * 0.44, size * 0.05, s);
  // Two separate diagonals in one path, so the white strokes merge at the crossing. Marked one
  // after the other, the second's dark rim would cut across the first.
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    const double d = size * 0.16;
    cairo_move_to(k, cx - d, cy - d);
    cairo_line_to(k, cx + d, cy + d);
    cairo_move_to(k, cx + d, cy - d);
    cairo_line_to(k, cx - d, cy + d);
  }, size * 0.1, ink);
}

void drawX(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    const double d = size * 0.22;
    cairo_move_to(k, cx - d, cy - d);
    cairo_line_to(k, cx + d, cy + d);
    cairo_move_to(k, cx + d, cy - d);
    cairo_line_to(k, cx - d, cy + d);
  }, size * 0.13, ink);
}

void drawPlus(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  // Both bars are 0.5 of the size long before their round caps, which add half the stroke width at
  // every end. With size 100 the dark pass is 26.6 wide, so the plus reaches 25 + 13.3, about 38
  // from the centre.
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    cairo_move_to(k, cx - size * 0.25, cy);
    cairo_line_to(k, cx + size * 0.25, cy);
    cairo_move_to(k, cx, cy - size * 0.25);
    cairo_line_to(k, cx, cy + size * 0.25);
  }, size * 0.14, ink);
}

void drawHome(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    // One closed outline for roof and walls: up to the ridge, down to the right eave, then in by
    // 0.1 to the wall, so the roof overhangs by that much on both sides.
    cairo_move_to(k, cx - size * 0.32, cy - size * 0.02);
    cairo_line_to(k, cx, cy - size * 0.32);
    cairo_line_to(k, cx + size * 0.32, cy - size * 0.02);
    cairo_line_to(k, cx + size * 0.22, cy - size * 0.02);
    cairo_line_to(k, cx + size * 0.22, cy + size * 0.3);
    cairo_line_to(k, cx - size * 0.22, cy + size * 0.3);
    cairo_line_to(k, cx - size * 0.22, cy - size * 0.02);
    cairo_close_path(k);
  }, size * 0.05, ink, true);
  setColor(cr, ink);
  // The door is added after the mark because the white fill would cover it. It spans +0.1 to +0.3
  // and so stands exactly on the house's lower edge. Its corner radius of 2 is in canvas units and
  // doesn't grow with the icon.
  roundedRect(cr, cx - size * 0.07, cy + size * 0.1, size * 0.14, size * 0.2, 2);
  cairo_fill(cr);
}

void drawPause(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    // The bars lie from -0.2 to -0.07 and from +0.07 to +0.2. The dark rim takes 0.038 of the gap
    // of 0.14 from each side, so about 0.064 of the size stays open between them.
    roundedRect(k, cx - size * 0.2, cy - size * 0.25, size * 0.13, size * 0.5, 2);
    roundedRect(k, cx + size * 0.07, cy - size * 0.25, size * 0.13, size * 0.5, 2);
  }, size * 0.04, ink, true);
}

void drawArrow(Canvas& c, const std::string& name, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  // Only "back" points left; any other name routed here gives a right arrow. The direction has to
  // come from the name because both table entries share this function.
  const double dir = name == "back" ? -1.0 : 1.0;
  mark(cr, [&](cairo_t* k) { arrowShape(k, cx, cy, size * 0.9, dir); }, size * 0.05, ink, true);
}

void drawSpeaker(Canvas& c, const std::string& name, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  // The speaker body is a filled closed shape, while the waves or the cross beside it are open
  // lines in a second mark with its own stroke width.
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    cairo_move_to(k, cx - size * 0.3, cy - size * 0.1);
    cairo_line_to(k, cx - size * 0.16, cy - size * 0.1);
    cairo_line_to(k, cx + size * 0.02, cy - size * 0.26);
    cairo_line_to(k, cx + size * 0.02, cy + size * 0.26);
    cairo_line_to(k, cx - size * 0.16, cy + size * 0.1);
    cairo_line_to(k, cx - size * 0.3, cy + size * 0.1);
    cairo_close_path(k);
  }, size * 0.05, ink, true);
  // Only "sound_on" gets waves; every other name that leads here gets the cross.
  if (name == "sound_on") {
    mark(cr, [&](cairo_t* k) {
      cairo_new_path(k);
      cairo_arc(k, cx + size * 0.02, cy, size * 0.16, -0.8, 0.8);
      // Without a new subpath cairo_arc would draw a straight line from the end of the inner wave
      // to the start of the outer one. Both waves are centred on the speaker's mouth and span 0.8
      // radians, about 46 degrees, to either side.
      cairo_new_sub_path(k);
      cairo_arc(k, cx + size * 0.02, cy, size * 0.28, -0.8, 0.8);
    }, size * 0.06, ink);
  } else {
    mark(cr, [&](cairo_t* k) {
      cairo_new_path(k);
      cairo_move_to(k, cx + size * 0.12, cy - size * 0.12);
      cairo_line_to(k, cx + size * 0.32, cy + size * 0.12);
      cairo_move_to(k, cx + size * 0.32, cy - size * 0.12);
      cairo_line_to(k, cx + size * 0.12, cy + size * 0.12);
    }, size * 0.06, ink);
  }
}

void drawLetterMark(Canvas& c, const std::string& name, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  TextStyle ts = captionStyle(s, "caption", size * 0.62);
  // The sign is text rather than a path: "help" becomes a question mark, and any other name an
  // "i".
  drawText(cr, name == "help" ? "?" : "i", cx, cy, ts);
}

void drawClock(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  clockFace(c, cx, cy, size * 0.44, s);
}

void drawBomb(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  bomb(c, cx, cy, size, s);
}

void drawSplash(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  // Colour splash: a swirl of the five piece colours.
  for (int i = 0; i < 5; ++i) {
    // The first blob sits at the top, the others follow clockwise in steps of 72 degrees.
    // Neighbouring centres are about 0.235 of the size apart and each blob is 0.34 across, so they
    // overlap, later ones lying over earlier ones.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    const double px = cx + size * 0.2 * std::cos(a), py = cy + size * 0.2 * std::sin(a);
    const Rgba col = s.piece(i);
    // The tone is derived from the piece colour and filled by position, from lightest to darkest.
    // The darkest value becomes the blob's outline, so every blob is edged in its own hue.
    const Tone t{lighten(col, 0.4), col, darken(col, 0.3), darken(col, 0.6)};
    solid(c, [&](cairo_t* k) { circlePath(k, px, py, size * 0.17); }, t, py - size * 0.17,
          py + size * 0.17, size * 0.03, s);
  }
  setColor(cr, {1, 1, 1, 0.95});
  // The white star comes last, as it covers the middle where all the blobs meet.
  starPath(cr, cx, cy, size * 0.16, size * 0.06, 4, 0);
  cairo_fill(cr);
}

void drawHourglass(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Tone t = s.tone("gold");
  solid(c, [&](cairo_t* k) {
    // The glass is one outline pinched to a neck 0.1 of the size wide at cy. Both bulbs thus share
    // one gloss range from top to bottom and no line separates them.
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - size * 0.28, cy - size * 0.4);
    cairo_line_to(k, cx + size * 0.28, cy - size * 0.4);
    cairo_line_to(k, cx + size * 0.05, cy);
    cairo_line_to(k, cx + size * 0.28, cy + size * 0.4);
    cairo_line_to(k, cx - size * 0.28, cy + size * 0.4);
    cairo_line_to(k, cx - size * 0.05, cy);
    cairo_close_path(k);
  }, s.tone("glass"), cy - size * 0.4, cy + size * 0.4, size * 0.04, s);
  setColor(cr, t.base);
  // The sand fills part of the lower bulb. At its base, 0.36 below the centre, the glass is about
  // 0.257 wide to either side while the sand takes only 0.18, so it stays clear of the walls.
  cairo_move_to(cr, cx - size * 0.18, cy + size * 0.36);
  cairo_line_to(cr, cx + size * 0.18, cy + size * 0.36);
  cairo_line_to(cr, cx, cy + size * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, t.ink);
  cairo_set_line_width(cr, size * 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The end bars are drawn over the glass. Centred at 0.42 and 0.08 thick, they cover the glass
  // edges at 0.4.
  cairo_move_to(cr, cx - size * 0.34, cy - size * 0.42);
  cairo_line_to(cr, cx + size * 0.34, cy - size * 0.42);
  cairo_move_to(cr, cx - size * 0.34, cy + size * 0.42);
  cairo_line_to(cr, cx + size * 0.34, cy + size * 0.42);
  cairo_stroke(cr);
  TextStyle ts = captionStyle(s, "green", size * 0.3);
  drawText(cr, "+", cx + size * 0.3, cy - size * 0.22, ts);
}

void drawHole(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const double r = size * 0.46;
  // The hole skips the usual outlined body. It is opaque up to 0.55 of the radius and then turns
  // purple, fading to nothing at the rim, so it has no hard edge against the background.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 0.12, 0.02, 0.25, 1);
  const Rgba p = s.color("palette.purple");
  cairo_pattern_add_color_stop_rgba(g, 0.85, p.r, p.g, p.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, p.r, p.g, p.b, 0);
  cairo_set_source(cr, g);
  circlePath(cr, cx, cy, r);
  cairo_fill(cr);
  // The context holds its own reference once the pattern is its source, so this only gives up the
  // one from the creation call. Leaving it out would leak a pattern for every icon drawn.
  cairo_pattern_destroy(g);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    setColor(cr, withAlpha(lighten(p, 0.5), 0.8));
    cairo_set_line_width(cr, size * 0.05);
    // The spiral is built from line_to calls alone. On an empty path the first one acts as a move,
    // so a leftover point would add a stray line to the arm.
    cairo_new_path(cr);
    for (double t = 0; t < 1.0; t += 0.05) {
      // Over t from 0 to nearly 1 the radius grows from 0.15 r towards 0.9 r while the angle turns
      // by up to 2.4 radians, about 137 degrees. The four arms are the same curve started a
      // quarter turn apart.
      const double rr = r * (0.15 + 0.75 * t), aa = a + t * 2.4;
      cairo_line_to(cr, cx + rr * std::cos(aa), cy + rr * std::sin(aa));
    }
    cairo_stroke(cr);
  }
}

void drawCandy(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Tone t = s.tone("candy");
  const double r = size * 0.26;
  // The side is -1 and then +1 and multiplies only x offsets, giving mirrored wrapper ends. They
  // are drawn before the ball because their inner tips, at 0.8 r, have to vanish beneath it.
  for (int side = -1; side <= 1; side += 2) {
    solid(c, [&](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, cx + side * r * 0.8, cy);
      cairo_line_to(k, cx + side * size * 0.47, cy - size * 0.2);
      cairo_line_to(k, cx + side * size * 0.47, cy + size * 0.2);
      cairo_close_path(k);
    }, t, cy - size * 0.2, cy + size * 0.2, size * 0.03, s);
  }
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy, r); }, t, cy - r, cy + r, size * 0.035, s);
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.85));
  cairo_set_line_width(cr, size * 0.05);
  for (int i = 0; i < 3; ++i) {
    // Three arcs with radii 0.3, 0.52 and 0.74 of r, each about 160 degrees long and started 1.4
    // radians further on. Each is stroked on its own; gathered in one path, cairo_arc would link
    // them with straight lines.
    cairo_arc(cr, cx, cy, r * (0.3 + i * 0.22), i * 1.4, i * 1.4 + 2.8);
    cairo_stroke(cr);
  }
}

void drawScoreup(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  // Fatter than the plain star: the inner radius is 0.26 against 0.22 with the same outer one,
  // which leaves more gold behind the label.
  solid(c, [&](cairo_t* k) { softStarPath(k, cx, cy, size * 0.48, size * 0.26, 5); }, s.tone("gold"),
        cy - size * 0.45, cy + size * 0.45, size * 0.04, s);
  TextStyle ts = captionStyle(s, "red", size * 0.3);
  drawText(cr, "+%", cx, cy + size * 0.04, ts);
}

void drawMedal(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int variant) {
  cairo_t* cr = c.cr();
  static const char* tones[] = {"gold", "silver", "bronze"};
  // Variant 1 is gold, 2 silver, 3 bronze. Values outside are pulled to the nearest end, so 0
  // gives gold and 7 bronze. The number drawn below is clamped to 1 to 3 in the same way; both
  // clamps must agree, or metal and number would differ.
  const Tone t = s.tone(tones[std::clamp(variant - 1, 0, 2)]);
  setColor(cr, s.color("palette.red"));
  // The two ribbon bands are mirror images that cross, with blue over red as it is drawn later.
  // They end 0.1 above the centre, while the disc starts 0.2 above it, so the disc must follow to
  // hide their cut ends.
  cairo_move_to(cr, cx - size * 0.22, cy - size * 0.48);
  cairo_line_to(cr, cx - size * 0.02, cy - size * 0.48);
  cairo_line_to(cr, cx + size * 0.1, cy - size * 0.1);
  cairo_line_to(cr, cx - size * 0.08, cy - size * 0.1);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, s.color("palette.blue"));
  cairo_move_to(cr, cx + size * 0.22, cy - size * 0.48);
  cairo_line_to(cr, cx + size * 0.02, cy - size * 0.48);
  cairo_line_to(cr, cx - size * 0.1, cy - size * 0.1);
  cairo_line_to(cr, cx + size * 0.08, cy - size * 0.1);
  cairo_close_path(cr);
  cairo_fill(cr);
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy + size * 0.12, size * 0.32); }, t, cy - size * 0.2,
        cy + size * 0.44, size * 0.04, s);
  TextStyle ts = captionStyle(s, "caption", size * 0.34);
  // The digit's outline takes the darkest shade of the chosen metal, so it matches the medal's own
  // rim.
  ts.outline = t.ink;
  drawText(cr, std::to_string(std::clamp(variant, 1, 3)), cx, cy + size * 0.13, ts);
}

void drawHonor(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  // Two full bodies stacked: the purple disc first, then a gold star with its own shadow and rim.
  // The star's radius of 0.34 leaves a purple border around its points.
  solid(c, [&](cairo_t* k) { circlePath(k, cx, cy, size * 0.45); }, s.tone("purple"), cy - size * 0.45,
        cy + size * 0.45, size * 0.04, s);
  solid(c, [&](cairo_t* k) { softStarPath(k, cx, cy + size * 0.02, size * 0.34, size * 0.15, 5); },
        s.tone("gold"), cy - size * 0.3, cy + size * 0.3, size * 0.03, s);
}

void drawMagnifier(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  setColor(cr, s.color("palette.ink"));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, size * 0.14);
  // The handle comes first, so the ring covers its upper end. The orange line is thinner and
  // shorter than the dark one, which leaves a dark edge of 0.03 of the size along its sides.
  cairo_move_to(cr, cx + size * 0.12, cy + size * 0.12);
  cairo_line_to(cr, cx + size * 0.4, cy + size * 0.4);
  cairo_stroke(cr);
  setColor(cr, s.color("palette.orange"));
  cairo_set_line_width(cr, size * 0.08);
  cairo_move_to(cr, cx + size * 0.16, cy + size * 0.16);
  cairo_line_to(cr, cx + size * 0.38, cy + size * 0.38);
  cairo_stroke(cr);
  solid(c, [&](cairo_t* k) { circlePath(k, cx - size * 0.1, cy - size * 0.1, size * 0.3); }, s.tone("steel"),
        cy - size * 0.4, cy + size * 0.2, size * 0.04, s);
  // The gradient's inner circle is shifted up and to the left of the lens centre, which puts the
  // bright spot off centre. The glass has radius 0.22 on a steel disc of 0.3, so a ring of 0.08
  // stays visible.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - size * 0.16, cy - size * 0.18, 1, cx - size * 0.1,
                                                   cy - size * 0.1, size * 0.22);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.85, 1, 0.85);
  cairo_set_source(cr, g);
  circlePath(cr, cx - size * 0.1, cy - size * 0.1, size * 0.22);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void drawCoinpile(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int variant) {
  // Piles grow with the stake row: 1 to 5 stacks.
  const int stacks = std::clamp(variant, 1, 5);
  const double r = size * 0.16;
  for (int i = 0; i < stacks; ++i) {
    // Stacks are centred around cx, 1.25 r apart. Dividing by 2.0 matters for even counts: two
    // stacks sit at -0.5 and +0.5 steps, while whole-number division would push the pair to one
    // side.
    const double px = cx + (i - (stacks - 1) / 2.0) * r * 1.25;
    // Whole-number division is meant here. Three stacks get heights 3, 4 and 3, and a single stack
    // gets 2, so the pile grows taller as well as wider and every second stack stands one coin
    // higher.
    const int height = 2 + (i % 2) + stacks / 2;
    for (int j = 0; j < height; ++j) {
      // Coins are laid from the bottom up, each 0.42 r higher. A flattened coin is 0.9 r tall, so
      // the next one covers part of it and leaves the front edge showing.
      const double py = cy + size * 0.34 - j * r * 0.42;
      const Tone g = s.tone("gold");
      solid(c, [&](cairo_t* k) {
        // The squash applies only while the circle is added to the path. Restoring before the
        // stroke keeps the pen round; with the scale still active the outline would be thinner at
        // top and bottom than at the sides.
        cairo_save(k);
        cairo_translate(k, px, py);
        cairo_scale(k, 1, 0.45);
        circlePath(k, 0, 0, r);
        cairo_restore(k);
      }, g, py - r * 0.45, py + r * 0.45, size * 0.015, s);
    }
  }
  coin(c, cx + size * 0.2, cy - size * 0.16, size * 0.18, s);
}

// Drawing order sets the depth: the two smaller stones first, then the larger one in the middle,
// which overlaps both.
void drawDiamondpile(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  gem(c, cx - size * 0.2, cy + size * 0.15, size * 0.45, s, "gem");
  gem(c, cx + size * 0.2, cy + size * 0.15, size * 0.45, s, "gem");
  gem(c, cx, cy - size * 0.12, size * 0.55, s, "gem");
}

// Painted from back to front, so the second coin overlaps the first and the gem lies over both
// where they meet.
void drawCoindiamond(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  coin(c, cx - size * 0.22, cy + size * 0.1, size * 0.24, s);
  coin(c, cx - size * 0.05, cy + size * 0.2, size * 0.22, s);
  gem(c, cx + size * 0.22, cy, size * 0.45, s, "gem");
}

void drawBox(Canvas& c, const std::string& name, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  // Three table names lead here. "gift" is a red box with a bow, "box_closed" a purple one with
  // bow and price tag, "box_open" a purple one with a raised lid, a glow and stars. Any other name
  // would be drawn as a purple box with a bow.
  const bool lucky = name != "gift";
  const Tone body = s.tone(lucky ? "purple" : "red");
  const Tone ribbon = s.tone("gold");
  const double w = size * 0.78, h = size * 0.5;
  // The lucky box sits lower, for its price tag on the front and its lifted lid above.
  const double by = lucky ? cy - size * 0.028 : cy - h * 0.1;
  solid(c, [&](cairo_t* k) { roundedRect(k, cx - w / 2, by, w, h, size * 0.06); }, body, by, by + h,
        size * 0.035, s);
  if (name == "box_open") {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, by, 0, cx, by, size * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, g);
    // Painting covers the whole clip area, yet only the glow shows: the gradient reaches zero
    // opacity at half the size and cairo extends that last stop outwards. It falls on the body
    // drawn before it, while lid and ribbon come later and stay clear of it.
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 3; ++i) {
      // The stars take piece colours 0, 2 and 4, and the middle one hangs a tenth of the size
      // higher than its neighbours.
      setColor(cr, s.piece(i * 2 % 5));
      starPath(cr, cx - size * 0.2 + i * size * 0.2, by - size * 0.2 - (i % 2) * size * 0.1, size * 0.09,
               size * 0.04, 5);
      cairo_fill(cr);
    }
  }
  // The lid is 0.32 h high. Closed, it starts 0.28 h above the body and so overlaps it by 0.04 h,
  // leaving no slit. Open, it starts 0.48 h above, which leaves a gap of 0.16 h even before the
  // tilt.
  const double lidY = name == "box_open" ? by - h * 0.48 : by - h * 0.28;
  cairo_save(cr);
  if (name == "box_open") {
    // Tilted open only as far as keeps its far corner inside the picture.
    cairo_translate(cr, cx - w / 2, lidY + h * 0.3);
    cairo_rotate(cr, -0.22);
    cairo_translate(cr, -(cx - w / 2), -(lidY + h * 0.3));
  }
  solid(c, [&](cairo_t* k) { roundedRect(k, cx - w * 0.56, lidY, w * 1.12, h * 0.32, size * 0.05); }, body,
        lidY, lidY + h * 0.32, size * 0.035, s);
  setColor(cr, ribbon.base);
  // This piece of ribbon is drawn before the restore, so it tilts together with the lid. The strip
  // on the body follows after it and stays upright.
  cairo_rectangle(cr, cx - size * 0.06, lidY, size * 0.12, h * 0.32);
  cairo_fill(cr);
  cairo_restore(cr);
  setColor(cr, ribbon.base);
  cairo_rectangle(cr, cx - size * 0.06, by, size * 0.12, h);
  cairo_fill(cr);
  if (name != "box_open") {
    solid(c, [&](cairo_t* k) {
      // The two loops of the bow need separate subpaths, or a line would join them. Their centres
      // are 0.2 of the size apart and the radii are 0.09, so a gap of 0.02 remains, which the
      // outlines fill.
      cairo_new_sub_path(k);
      cairo_arc(k, cx - size * 0.1, lidY - size * 0.06, size * 0.09, 0, 2 * M_PI);
      cairo_new_sub_path(k);
      cairo_arc(k, cx + size * 0.1, lidY - size * 0.06, size * 0.09, 0, 2 * M_PI);
    }, ribbon, lidY - size * 0.15, lidY + size * 0.03, size * 0.025, s);
  }
  if (name == "box_closed") {
    // A dark price tag across the front, where the screen writes the diamond and the price.
    const double tagTop = cy + size * 0.153, tagH = size * 0.305, tagW = size * 0.72;
    const Tone night = s.tone("night");
    // Half the height as corner radius makes the ends fully round. The tag spans +0.153 to +0.458
    // and the box ends at +0.472, so it stays on the front; it is drawn last to cover the ribbon.
    roundedRect(cr, cx - tagW / 2, tagTop, tagW, tagH, tagH / 2);
    setColor(cr, withAlpha(night.dark, 0.92));
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(night.light, 0.9));
    // The lower bound keeps the border at least one unit wide; it takes effect for sizes below 50.
    cairo_set_line_width(cr, std::max(1.0, size * 0.02));
    cairo_stroke(cr);
  }
}

void drawPalette(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  solid(c, [&](cairo_t* k) {
    // As with the stacked coins, the scale is undone before the outline is stroked. The flattened
    // half height is 0.42 * 0.82, about 0.344, which is where the gloss range of 0.35 comes from.
    cairo_save(k);
    cairo_translate(k, cx, cy);
    cairo_scale(k, 1.0, 0.82);
    circlePath(k, 0, 0, size * 0.42);
    cairo_restore(k);
  }, s.tone("wood"), cy - size * 0.35, cy + size * 0.35, size * 0.035, s);
  for (int i = 0; i < 5; ++i) {
    // The dabs start at 153 degrees and advance by 57.6, running from the lower left over the top
    // to the lower right at about 23 degrees. They follow a flattened ellipse, 0.26 by 0.2, to
    // suit the board's shape.
    const double a = M_PI * (0.85 + i * 0.32);
    setColor(cr, s.piece(i));
    circlePath(cr, cx + size * 0.26 * std::cos(a), cy + size * 0.2 * std::sin(a), size * 0.075);
    cairo_fill(cr);
  }
  setColor(cr, {1, 1, 1, 0.9});
  circlePath(cr, cx + size * 0.16, cy + size * 0.12, size * 0.07);
  cairo_fill(cr);
}

void drawSwap(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  // Two opposite arrows: exchange two pieces.
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    // The arrows' white areas are only about 0.022 of the size apart, while each dark rim is 0.038
    // wide. Sharing one path paints both rims before any white; as two marks, the second's rim
    // would run over the first arrow.
    arrowShape(k, cx + size * 0.04, cy - size * 0.15, size * 0.62, 1.0);
    arrowShape(k, cx - size * 0.04, cy + size * 0.17, size * 0.62, -1.0);
  }, size * 0.04, ink, true);
}

void drawShuffle(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  // Crossing arrows: every piece gets a new colour.
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    // Two mirrored S-curves and two open arrowheads, none of them filled. As all share one path,
    // the white lines blend where they cross. The heads' tips lie 0.06 beyond the curves' ends, so
    // moving an end means moving its head too.
    cairo_move_to(k, cx - size * 0.3, cy + size * 0.2);
    cairo_curve_to(k, cx - size * 0.05, cy + size * 0.2, cx + size * 0.02, cy - size * 0.18, cx + size * 0.22, cy - size * 0.18);
    cairo_move_to(k, cx - size * 0.3, cy - size * 0.18);
    cairo_curve_to(k, cx - size * 0.05, cy - size * 0.18, cx + size * 0.02, cy + size * 0.2, cx + size * 0.22, cy + size * 0.2);
    cairo_move_to(k, cx + size * 0.14, cy - size * 0.29);
    cairo_line_to(k, cx + size * 0.28, cy - size * 0.18);
    cairo_line_to(k, cx + size * 0.14, cy - size * 0.07);
    cairo_move_to(k, cx + size * 0.14, cy + size * 0.09);
    cairo_line_to(k, cx + size * 0.28, cy + size * 0.2);
    cairo_line_to(k, cx + size * 0.14, cy + size * 0.31);
  }, size * 0.075, ink);
}

void drawUndo(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    // The negative direction takes the long way, 270 degrees from the lower left past the right
    // and the top to the left side. The plain cairo_arc would raise the end angle by a full turn
    // and draw just the missing quarter.
    cairo_arc_negative(k, cx, cy + size * 0.05, size * 0.24, M_PI * 0.6, -M_PI * 0.9);
    // The arc's end point is worked out from the same centre, radius and end angle as the arc
    // itself, so the arrowhead's corner sits exactly on it. Changing one of these in the arc
    // requires the same change here.
    const double ex = cx + size * 0.24 * std::cos(-M_PI * 0.9), ey = cy + size * 0.05 + size * 0.24 * std::sin(-M_PI * 0.9);
    cairo_move_to(k, ex - size * 0.12, ey - size * 0.06);
    cairo_line_to(k, ex, ey);
    cairo_line_to(k, ex + size * 0.02, ey - size * 0.14);
  }, size * 0.09, ink);
}

void drawUpgrade(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  solid(c, [&](cairo_t* k) { softStarPath(k, cx, cy + size * 0.06, size * 0.4, size * 0.2, 5); },
        s.tone("gold"), cy - size * 0.34, cy + size * 0.45, size * 0.035, s);
  // The arrow's shaft and head are open lines in one path, so they merge into one white shape. The
  // rim uses the green tone's ink instead of the palette ink of the other marks.
  mark(cr, [&](cairo_t* k) {
    cairo_new_path(k);
    cairo_move_to(k, cx, cy + size * 0.18);
    cairo_line_to(k, cx, cy - size * 0.12);
    cairo_move_to(k, cx - size * 0.12, cy);
    cairo_line_to(k, cx, cy - size * 0.13);
    cairo_line_to(k, cx + size * 0.12, cy);
  }, size * 0.07, s.tone("green").ink);
}

void drawSkins(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  for (int i = 0; i < 3; ++i) {
    // The pieces take colours 0, 3 and 1 from left to right. Their centres are 0.24 of the size
    // apart at a width of 0.42, so they overlap, with the right one on top; the middle one is
    // raised.
    const int colour = i == 0 ? 0 : (i == 1 ? 3 : 1);
    drawPiece(c, colour, i, cx + (i - 1) * size * 0.24, cy + (i == 1 ? -size * 0.1 : size * 0.08),
              size * 0.42, s);
  }
}

void drawTasks(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Rgba ink = s.color("palette.ink");
  solid(c, [&](cairo_t* k) { roundedRect(k, cx - size * 0.3, cy - size * 0.36, size * 0.6, size * 0.76, size * 0.06); },
        s.tone("paper"), cy - size * 0.36, cy + size * 0.4, size * 0.035, s);
  setColor(cr, s.tone("wood").base);
  // The clip is drawn after the sheet and straddles its upper edge, from -0.42 to -0.30 with the
  // sheet starting at -0.36.
  roundedRect(cr, cx - size * 0.14, cy - size * 0.42, size * 0.28, size * 0.12, size * 0.03);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // The rows lie at -0.16, +0.01 and +0.18, all inside the sheet that ends at +0.4. Dot and line
    // share the same y, so they stay level.
    const double y = cy - size * 0.16 + i * size * 0.17;
    setColor(cr, s.color("palette.green"));
    circlePath(cr, cx - size * 0.17, y, size * 0.045);
    cairo_fill(cr);
    setColor(cr, withAlpha(ink, 0.6));
    cairo_set_line_width(cr, size * 0.04);
    cairo_move_to(cr, cx - size * 0.08, y);
    cairo_line_to(cr, cx + size * 0.2, y);
    cairo_stroke(cr);
  }
}

void drawFlag(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  setColor(cr, s.color("palette.ink"));
  cairo_set_line_width(cr, size * 0.07);
  // The pole comes before the cloth, whose left outline then overlaps the pole's edge and closes
  // the gap between them.
  cairo_move_to(cr, cx - size * 0.25, cy + size * 0.44);
  cairo_line_to(cr, cx - size * 0.25, cy - size * 0.42);
  cairo_stroke(cr);
  solid(c, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - size * 0.22, cy - size * 0.4);
    // The upper edge runs left to right and the lower one back again. Each curve has one control
    // point pulled up and the other down, which gives the wave.
    cairo_curve_to(k, cx, cy - size * 0.5, cx + size * 0.15, cy - size * 0.3, cx + size * 0.38, cy - size * 0.38);
    cairo_line_to(k, cx + size * 0.38, cy + size * 0.02);
    cairo_curve_to(k, cx + size * 0.15, cy + size * 0.1, cx, cy - size * 0.1, cx - size * 0.22, cy);
    cairo_close_path(k);
  }, s.tone("red"), cy - size * 0.45, cy + size * 0.05, size * 0.03, s);
  setColor(cr, {1, 1, 1, 0.95});
  starPath(cr, cx + size * 0.08, cy - size * 0.2, size * 0.1, size * 0.045, 5);
  cairo_fill(cr);
}

void drawTrophy(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const Tone g = s.tone("gold");
  solid(c, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - size * 0.3, cy - size * 0.4);
    cairo_line_to(k, cx + size * 0.3, cy - size * 0.4);
    cairo_curve_to(k, cx + size * 0.3, cy, cx + size * 0.1, cy + size * 0.1, cx + size * 0.06, cy + size * 0.12);
    cairo_line_to(k, cx + size * 0.06, cy + size * 0.28);
    cairo_line_to(k, cx + size * 0.22, cy + size * 0.4);
    cairo_line_to(k, cx - size * 0.22, cy + size * 0.4);
    cairo_line_to(k, cx - size * 0.06, cy + size * 0.28);
    cairo_line_to(k, cx - size * 0.06, cy + size * 0.12);
    cairo_curve_to(k, cx - size * 0.1, cy + size * 0.1, cx - size * 0.3, cy, cx - size * 0.3, cy - size * 0.4);
    cairo_close_path(k);
  }, g, cy - size * 0.4, cy + size * 0.4, size * 0.035, s);
  setColor(cr, g.ink);
  cairo_set_line_width(cr, size * 0.06);
  // Each handle is a half circle centred on the cup's rim. The left one runs through pi and bulges
  // outwards; the right one needs the negative direction to go through 0, as the positive one
  // would also bulge left. Separate strokes keep the two from being linked by a line.
  cairo_arc(cr, cx - size * 0.3, cy - size * 0.22, size * 0.12, M_PI * 0.5, M_PI * 1.5);
  cairo_stroke(cr);
  cairo_arc_negative(cr, cx + size * 0.3, cy - size * 0.22, size * 0.12, M_PI * 0.5, -M_PI * 0.5);
  cairo_stroke(cr);
}

void drawPotion(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  solid(c, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - size * 0.09, cy - size * 0.4);
    cairo_line_to(k, cx + size * 0.09, cy - size * 0.4);
    cairo_line_to(k, cx + size * 0.09, cy - size * 0.15);
    // The belly spans from -63 to 243 degrees, leaving the top open for the neck. cairo_arc itself
    // adds the short line from the neck's corner to the start of the arc, and closing the path
    // joins the other side.
    cairo_arc(k, cx, cy + size * 0.12, size * 0.3, -M_PI * 0.35, M_PI * 1.35);
    cairo_close_path(k);
  }, s.tone("purple"), cy - size * 0.4, cy + size * 0.42, size * 0.035, s);
  setColor(cr, s.tone("wood").base);
  // The cork runs from -0.47 to -0.37 and so overlaps the bottle's top at -0.4, covering the
  // outline there.
  cairo_rectangle(cr, cx - size * 0.11, cy - size * 0.47, size * 0.22, size * 0.1);
  cairo_fill(cr);
  setColor(cr, {1, 1, 1, 0.85});
  starPath(cr, cx - size * 0.06, cy + size * 0.1, size * 0.09, size * 0.04, 4, 0);
  cairo_fill(cr);
}

void drawCoinbag(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  solid(c, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - size * 0.12, cy - size * 0.3);
    cairo_line_to(k, cx + size * 0.12, cy - size * 0.3);
    // The control points next to the lowest point lie at its own height, so both halves arrive
    // there horizontally and the bag gets a smooth round bottom instead of a kink.
    cairo_curve_to(k, cx + size * 0.5, cy, cx + size * 0.45, cy + size * 0.42, cx, cy + size * 0.42);
    cairo_curve_to(k, cx - size * 0.45, cy + size * 0.42, cx - size * 0.5, cy, cx - size * 0.12, cy - size * 0.3);
    cairo_close_path(k);
  }, s.tone("wood"), cy - size * 0.3, cy + size * 0.42, size * 0.035, s);
  coin(c, cx, cy + size * 0.1, size * 0.18, s);
  setColor(cr, s.tone("wood").ink);
  cairo_set_line_width(cr, size * 0.05);
  cairo_move_to(cr, cx - size * 0.16, cy - size * 0.34);
  cairo_line_to(cr, cx + size * 0.16, cy - size * 0.34);
  cairo_stroke(cr);
}

void drawSwords(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  TextStyle ts = captionStyle(s, "red", size * 0.5);
  // The "swords" icon is the text "VS" in the red caption style; no blades are drawn.
  drawText(cr, "VS", cx, cy, ts);
}

void drawCrown(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  solid(c, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    // The outline goes up the left side, over three points with the middle one highest, and down
    // the right. The outer points lie at 0.44, so with the rim of 0.035 the crown reaches 0.475 of
    // the size to each side.
    cairo_move_to(k, cx - size * 0.4, cy + size * 0.3);
    cairo_line_to(k, cx - size * 0.44, cy - size * 0.25);
    cairo_line_to(k, cx - size * 0.18, cy);
    cairo_line_to(k, cx, cy - size * 0.36);
    cairo_line_to(k, cx + size * 0.18, cy);
    cairo_line_to(k, cx + size * 0.44, cy - size * 0.25);
    cairo_line_to(k, cx + size * 0.4, cy + size * 0.3);
    cairo_close_path(k);
  }, s.tone("gold"), cy - size * 0.36, cy + size * 0.3, size * 0.035, s);
}

// A light bulb: the hint. Glass on top, a screw base below, rays around the glass.
void drawBulb(Canvas& c, const std::string&, double cx, double cy, double size, const Style& s, int) {
  cairo_t* cr = c.cr();
  const double r = size * 0.27, gy = cy - size * 0.1;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, withAlpha({1, 0.97, 0.7, 1}, 0.95));
  cairo_set_line_width(cr, size * 0.05);
  for (int i = 0; i < 5; ++i) {
    // Five rays in steps of 45 degrees from pi to 2 pi, which is the upper half as y points down;
    // none go towards the base. They begin at 1.32 r, clear of the glass whose outline ends near
    // 1.15 r.
    const double a = M_PI + i * M_PI / 4;
    cairo_move_to(cr, cx + std::cos(a) * r * 1.32, gy + std::sin(a) * r * 1.32);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.62, gy + std::sin(a) * r * 1.62);
  }
  cairo_stroke(cr);
  solid(c, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    // The arc leaves an opening at the bottom, symmetrical about the vertical. Two lines then
    // taper the glass to 0.42 r on each side at 1.22 r, exactly where the base starts; the base is
    // drawn later and covers that joint.
    cairo_arc(k, cx, gy, r, M_PI * 0.78, M_PI * 2.22);
    cairo_line_to(k, cx + r * 0.42, gy + r * 1.22);
    cairo_line_to(k, cx - r * 0.42, gy + r * 1.22);
    cairo_close_path(k);
  }, s.tone("yellow"), gy - r, gy + r * 1.22, size * 0.04, s);
  const Tone steel = s.tone("steel");
  solid(c, [&](cairo_t* k) { roundedRect(k, cx - r * 0.5, gy + r * 1.22, r, r * 0.62, r * 0.16); }, steel,
        gy + r * 1.22, gy + r * 1.84, size * 0.03, s);
  setColor(cr, withAlpha(steel.ink, 0.8));
  cairo_set_line_width(cr, size * 0.025);
  // The groove lies at 1.53 r, halfway down the base that spans 1.22 r to 1.84 r.
  cairo_move_to(cr, cx - r * 0.46, gy + r * 1.53);
  cairo_line_to(cr, cx + r * 0.46, gy + r * 1.53);
  cairo_stroke(cr);
  // The glow inside the glass.
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.85));
  cairo_set_line_width(cr, size * 0.04);
  cairo_new_path(cr);
  cairo_arc(cr, cx, gy, r * 0.55, M_PI * 1.1, M_PI * 1.55);
  cairo_stroke(cr);
}

void drawPieceIcon(Canvas& c, const std::string& name, double cx, double cy, double size, const Style& s, int) {
  // Only the sixth character is read and it must be a digit, as there is no check here: "piece3"
  // gives colour 3, "piece12" gives 1, and plain "piece" falls back to 0.
  drawPiece(c, name.size() > 5 ? name[5] - '0' : 0, 0, cx, cy, size, s);
}

using IconFn = void (*)(Canvas&, const std::string& name, double cx, double cy, double size, const Style&,
                        int variant);

// Every icon by name; "pieceN" (a piece of colour N) is matched by its prefix instead.
const std::map<std::string, IconFn, std::less<>>& iconTable() {
  // Built on the first call and shared by all later ones. Names that share a function are told
  // apart inside it by the name it receives, so a new alias also needs a look at that function's
  // default case.
  static const std::map<std::string, IconFn, std::less<>> table = {
      {"coin", drawCoin},
      {"diamond", drawDiamond},
      {"heart", drawHeart},
      {"star", drawStar},
      {"lock", drawLock},
      {"tick", drawTick},
      {"close", drawClose},
      {"x", drawX},
      {"plus", drawPlus},
      {"home", drawHome},
      {"pause", drawPause},
      {"back", drawArrow},
      {"arrow", drawArrow},
      {"sound_on", drawSpeaker},
      {"sound_off", drawSpeaker},
      {"help", drawLetterMark},
      {"about", drawLetterMark},
      {"clock", drawClock},
      {"bomb", drawBomb},
      {"splash", drawSplash},
      {"hourglass", drawHourglass},
      {"hole", drawHole},
      {"candy", drawCandy},
      {"scoreup", drawScoreup},
      {"medal", drawMedal},
      {"honor", drawHonor},
      {"magnifier", drawMagnifier},
      {"coinpile", drawCoinpile},
      {"diamondpile", drawDiamondpile},
      {"coindiamond", drawCoindiamond},
      {"gift", drawBox},
      {"box_closed", drawBox},
      {"box_open", drawBox},
      {"palette", drawPalette},
      {"swap", drawSwap},
      {"shuffle", drawShuffle},
      {"undo", drawUndo},
      {"upgrade", drawUpgrade},
      {"skins", drawSkins},
      {"tasks", drawTasks},
      {"flag", drawFlag},
      {"trophy", drawTrophy},
      {"potion", drawPotion},
      {"coinbag", drawCoinbag},
      {"swords", drawSwords},
      {"crown", drawCrown},
      {"bulb", drawBulb},
  };
  return table;
}

}  // namespace

// The entry point for the functions above: cx and cy give the centre and size the side of the
// square the icon is laid out for. The variant only matters to the medal and the coin pile; the
// others ignore it.
void drawIcon(Canvas& c, const std::string& name, double cx, double cy, double size,
              const Style& s, int variant) {
  const auto& table = iconTable();
  // Exact names win over the prefix rule, so a table entry starting with "piece" would be found
  // here first. The prefix test looks only at position 0 and doesn't match the word further inside
  // a name.
  if (const auto found = table.find(name); found != table.end()) {
    found->second(c, name, cx, cy, size, s, variant);
  } else if (name.rfind("piece", 0) == 0) {
    drawPieceIcon(c, name, cx, cy, size, s, variant);
  } else {
    // An unknown name, including an empty one, raises an error before anything is drawn, so a
    // misspelt name cannot pass as a blank picture.
    throw std::runtime_error("unknown icon " + name);
  }
}

}  // namespace assetgen
