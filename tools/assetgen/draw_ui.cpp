// Backgrounds, panels, buttons, captions, paragraphs and bars: the shared shapes of every screen.
#include <cmath>
#include <cstdint>
#include <string>

#include "draw.h"

namespace assetgen {
namespace {

// Small deterministic generator for decoration placement.
struct Scatter {
  uint32_t state;
  double next() {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
  }
};

uint32_t hashOf(const std::string& s) {
  uint32_t h = 2166136261u;
  for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

std::string lineBreaks(std::string text) {
  for (auto& ch : text) {
    if (ch == '~') ch = '\n';
  }
  return text;
}

double margin(const Style& s) { return s.number("panel.shadow_blur") * 0.8 + 2; }

// The soft shadow under a panel, sized so it fades out before the picture's edge: a shadow cut
// off at the edge shows as a hard darker rectangle around the plate.
struct PanelShadow {
  double blur, dy, alpha;
};

PanelShadow panelShadow(const Style& s, bool roomy) {
  if (roomy) {
    return {s.number("panel.shadow_blur"), s.number("panel.shadow_offset"), s.number("panel.shadow_alpha")};
  }
  // Wells, pills and bars keep only a few pixels around their plate: a tight contact shadow.
  return {s.number("panel.small_shadow_blur"), s.number("panel.small_shadow_offset"),
          s.number("panel.small_shadow_alpha")};
}

// Words on a light surface: the tone's ink as the fill with a pale rim, so they keep their
// contrast where the usual light caption would fade into the panel.
void inkOnLight(TextStyle& ts, const Tone& tone) {
  ts.fill = ts.fillBottom = tone.ink;
  ts.outline = withAlpha(tone.light, 0.9);
  ts.outlineWidth = std::max(1.0, ts.size * 0.06);
  ts.shadow = withAlpha(tone.ink, 0.0);
}

}  // namespace

void drawBackground(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const std::string scheme = "bg." + f.param("scheme", "menu");
  const Rgba top = s.color(scheme + ".top");
  const Rgba bottom = s.color(scheme + ".bottom");
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // A soft glow behind the middle of the screen.
  const Rgba glow = s.color(scheme + ".glow");
  cairo_pattern_t* rg = cairo_pattern_create_radial(c.width() / 2.0, c.height() * 0.42, 10,
                                                     c.width() / 2.0, c.height() * 0.42,
                                                     c.height() * 0.55);
  cairo_pattern_add_color_stop_rgba(rg, 0, glow.r, glow.g, glow.b, glow.a);
  cairo_pattern_add_color_stop_rgba(rg, 1, glow.r, glow.g, glow.b, 0);
  cairo_set_source(cr, rg);
  cairo_paint(cr);
  cairo_pattern_destroy(rg);
  Scatter rnd{hashOf(f.path)};
  // Bokeh discs, then small twinkling stars; both faint so content stays readable.
  const Rgba deco = s.color(scheme + ".deco");
  for (int i = 0; i < 26; ++i) {
    const double x = rnd.next() * c.width(), y = rnd.next() * c.height();
    const double r = 8 + rnd.next() * 46;
    cairo_pattern_t* d = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(d, 0, deco.r, deco.g, deco.b, deco.a * (0.4 + rnd.next() * 0.6));
    cairo_pattern_add_color_stop_rgba(d, 1, deco.r, deco.g, deco.b, 0);
    cairo_set_source(cr, d);
    circlePath(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(d);
  }
  for (int i = 0; i < 60; ++i) {
    const double x = rnd.next() * c.width(), y = rnd.next() * c.height();
    const double r = 1.5 + rnd.next() * 4.5;
    setColor(cr, withAlpha({1, 1, 1, 1}, 0.25 + rnd.next() * 0.5));
    starPath(cr, x, y, r, r * 0.4, 4, rnd.next() * 90);
    cairo_fill(cr);
  }
  if (f.param("pattern") == "hills") {
    // Rolling hills at the foot of the screen, darker towards the front.
    for (int layer = 0; layer < 3; ++layer) {
      const Rgba hc = mix(bottom, s.color(scheme + ".hill"), 0.35 + layer * 0.25);
      setColor(cr, hc);
      const double base = c.height() - 40 - (2 - layer) * 45;
      cairo_move_to(cr, 0, c.height());
      for (int x = 0; x <= c.width(); x += 8) {
        const double y = base - 28 * std::sin(x * 0.012 + layer * 1.7) - 14 * std::sin(x * 0.031 + layer);
        cairo_line_to(cr, x, y);
      }
      cairo_line_to(cr, c.width(), c.height());
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
}

void drawPanel(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const std::string kind = f.param("style", "popup");
  const Tone tone = s.tone(f.param("tone", "panel"));
  // shadow=tight gives a card the small margin and contact shadow of a well, for rows that stack
  // closely and need most of their picture for the plate.
  const bool roomy = (kind == "popup" || kind == "card") && f.param("shadow") != "tight";
  const double m = roomy ? margin(s) : (kind == "flat" ? 0.0 : 3.0);
  const PanelShadow shadow = panelShadow(s, roomy);
  // inset_top leaves clear rows above the body, for a plate whose box reaches past the screen's top.
  const double inset = f.number("inset_top", 0);
  // The shadow falls downwards, so the bottom keeps the offset's worth of extra room.
  const double bottom = roomy ? m + shadow.dy : m;
  const double x = m, y = m * 0.6 + inset, w = c.width() - 2 * m, h = c.height() - m * 0.6 - bottom - inset;
  double radius = f.number("radius", s.number("panel.radius"));
  if (kind == "plate" || kind == "frame" || kind == "bar") radius = h / 2;
  const double border = f.number("border", s.number("panel.border"));
  auto shape = [&](cairo_t* k) { roundedRect(k, x, y, w, h, radius); };
  if (kind == "board") {
    // The board frame: a translucent tray with a faint cell grid, sized 9 x 50 plus its rim.
    const double rim = (c.width() - 450) / 2.0;
    // The rim leaves under two pixels above the tray: no room for a shadow to fade out in, so
    // the translucent tray goes without one and its light rim outlines it.
    setColor(cr, withAlpha(s.color("palette.ink"), 0.55));
    shape(cr);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 9; ++j) {
        setColor(cr, withAlpha({1, 1, 1, 1}, (i + j) % 2 ? 0.06 : 0.12));
        roundedRect(cr, rim + j * 50 + 1.5, rim + i * 50 + 1.5, 47, 47, 8);
        cairo_fill(cr);
      }
    }
    setColor(cr, withAlpha(tone.light, 0.8));
    cairo_set_line_width(cr, 3);
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
    cairo_stroke(cr);
    return;
  }
  if (kind == "veil") {
    // A see-through cover, e.g. over a look that is still locked.
    // A frosted cover with a golden rim: over a locked look it dims it, over a chosen piece it
    // frames it.
    setColor(cr, withAlpha(tone.light, f.number("alpha", 0.5)));
    shape(cr);
    cairo_fill(cr);
    setColor(cr, s.color("palette.gold"));
    cairo_set_line_width(cr, 3);
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5);
    cairo_stroke(cr);
    return;
  }
  if (kind != "flat" && kind != "slot") {
    softShadow(c, shape, shadow.blur, 0, shadow.dy, withAlpha(s.color("palette.shadow"), shadow.alpha));
  }
  if (kind == "frame") {
    // A recessed track for progress bars.
    setColor(cr, tone.ink);
    shape(cr);
    cairo_fill(cr);
    setColor(cr, withAlpha(darken(tone.dark, 0.3), 1));
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, radius - 2);
    cairo_fill(cr);
    setColor(cr, withAlpha({0, 0, 0, 1}, 0.3));
    roundedRect(cr, x + 3, y + 2, w - 6, h * 0.4, (h * 0.4) / 2);
    cairo_fill(cr);
    return;
  }
  if (kind == "slot") {
    setColor(cr, withAlpha(tone.dark, 0.35));
    shape(cr);
    cairo_fill(cr);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, withAlpha(tone.light, 0.9));
    cairo_set_line_width(cr, 2.5);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, radius - 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  } else {
    // Rim in the ink colour, then the body with a soft vertical gradient and a top highlight.
    setColor(cr, tone.ink);
    shape(cr);
    cairo_fill(cr);
    auto body = [&](cairo_t* k) {
      roundedRect(k, x + border, y + border, w - 2 * border, h - 2 * border, radius - border);
    };
    // gloss= softens the highlight, for a panel whose light words sit near its top.
    glossFill(cr, body, tone, y + border, y + h - border,
              f.number("gloss", kind == "plate" || kind == "bar" ? s.number("button.gloss") : s.number("panel.gloss")));
    if (kind == "popup") {
      // A faint scatter of little stars on the body keeps big pop-ups from looking empty.
      cairo_save(cr);
      body(cr);
      cairo_clip(cr);
      Scatter rnd{hashOf(f.path)};
      const double step = 38;
      for (double py = y + step / 2; py < y + h; py += step) {
        for (double px = x + step / 2; px < x + w; px += step) {
          const double jx = (rnd.next() - 0.5) * step * 0.6, jy = (rnd.next() - 0.5) * step * 0.6;
          setColor(cr, withAlpha(tone.ink, s.number("panel.pattern_alpha")));
          starPath(cr, px + jx, py + jy, 3 + rnd.next() * 3, 1.2, 4, 0);
          cairo_fill(cr);
        }
      }
      cairo_restore(cr);
    }
    if (kind == "popup" || kind == "card") {
      setColor(cr, withAlpha({1, 1, 1, 1}, 0.7));
      cairo_set_line_width(cr, 1.5);
      roundedRect(cr, x + border + 3, y + border + 3, w - 2 * border - 6, h - 2 * border - 6,
                  radius - border - 3);
      cairo_stroke(cr);
    }
  }
  const double header = f.number("header", 0);
  if (header > 0) {
    // Title band across the top of a pop-up.
    const Tone ht = s.tone(f.param("header_tone", "title"));
    auto band = [&](cairo_t* k) {
      roundedRect(k, x + border + 10, y + border + 8, w - 2 * border - 20, header, header / 2.6);
    };
    softShadow(c, band, 6, 0, 2, withAlpha(s.color("palette.shadow"), 0.3));
    glossFill(cr, band, ht, y + border + 8, y + border + 8 + header, s.number("button.gloss"));
    setColor(cr, {1, 1, 1, 0.9});
    starPath(cr, x + border + 30, y + border + 8 + header * 0.5, header * 0.16, header * 0.05, 4, 0);
    starPath(cr, x + w - border - 30, y + border + 8 + header * 0.5, header * 0.16, header * 0.05, 4, 0);
    cairo_fill(cr);
  }
  if (kind == "inner") {
    // Inner frames sit in pop-ups: a faint inset line keeps them from looking flat.
    setColor(cr, withAlpha(tone.dark, 0.5));
    cairo_set_line_width(cr, 1.0);
    roundedRect(cr, x + border + 1, y + border + 1, w - 2 * border - 2, h - 2 * border - 2,
                radius - border);
    cairo_stroke(cr);
  }
  const std::string title = f.param("text");
  if (!title.empty()) {
    const double size = f.number("size", std::min(h * 0.55, 26.0));
    TextStyle ts = captionStyle(s, f.param("text_tone", "caption"), size);
    const double tx = f.number("text_x", c.width() / 2.0);
    const double ty = f.number("text_y", y + h / 2);
    drawText(cr, title, tx, ty, ts, w - 16);
    const std::string second = f.param("text2");
    if (!second.empty()) {
      drawText(cr, second, f.number("text2_x", c.width() * 0.75), ty, ts, w / 2);
    }
  }
  // Extra captions "x,y,text;x,y,text" measured from the top-left corner.
  std::string labels = f.param("labels");
  while (!labels.empty()) {
    const auto end = labels.find(';');
    const std::string item = labels.substr(0, end);
    labels = end == std::string::npos ? "" : labels.substr(end + 1);
    const auto a = item.find(','), b = item.find(',', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    TextStyle ts = captionStyle(s, f.param("labels_tone", "caption"), f.number("labels_size", 16));
    if (f.param("labels_ink") == "1") inkOnLight(ts, s.tone(f.param("labels_tone", "caption")));
    drawText(cr, item.substr(b + 1), std::stod(item.substr(0, a)), std::stod(item.substr(a + 1, b - a - 1)), ts, 110);
  }
  const std::string icon = f.param("icon");
  if (!icon.empty()) {
    const double size = f.number("icon_size", h * 0.7);
    drawIcon(c, icon, f.number("icon_x", x + border + size * 0.6), y + h / 2, size, s);
  }
}

namespace {

void paintButtonBody(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const std::string shape = f.param("shape", "pill");
  const Tone tone = s.tone(f.param("tone", "green"));
  // The face sits a pixel above the middle: its shadow falls downwards and must fade out inside
  // the picture, also in the pressed look, which pushes the whole picture down.
  const double m = 4;
  const double x = m, y = m * 0.75, w = c.width() - 2 * m, h = c.height() - 2 * m;
  double radius = shape == "pill" ? h / 2 : s.number("button.radius");
  if (shape == "tab") radius = h * 0.38;
  auto outer = [&](cairo_t* k) {
    if (shape == "round") circlePath(k, c.width() / 2.0, y + h / 2, std::min(w, h) / 2);
    else roundedRect(k, x, y, w, h, radius);
  };
  // symmetric=1: a button the screen also shows turned by 180 degrees looks the same both ways
  // up: shadow straight under it, no lip, shading mirrored about the middle.
  const bool symmetric = f.param("symmetric") == "1";
  softShadow(c, outer, s.number("button.shadow_blur"), 0, symmetric ? 0.0 : s.number("button.shadow_offset"),
             withAlpha(s.color("palette.shadow"), 0.45));
  // A darker lip below the face gives the button its depth.
  setColor(cr, tone.ink);
  outer(cr);
  cairo_fill(cr);
  const double lip = symmetric ? 0.0 : std::max(2.0, h * 0.07);
  const double b = std::max(2.0, h * 0.045);
  auto face = [&](cairo_t* k) {
    if (shape == "round") circlePath(k, c.width() / 2.0, y + h / 2 - lip / 2, std::min(w, h) / 2 - b);
    else roundedRect(k, x + b, y + b, w - 2 * b, h - 2 * b - lip, radius - b);
  };
  setColor(cr, tone.dark);
  if (shape == "round") circlePath(cr, c.width() / 2.0, y + h / 2, std::min(w, h) / 2 - b);
  else roundedRect(cr, x + b, y + b, w - 2 * b, h - 2 * b, radius - b);
  cairo_fill(cr);
  const double faceTop = shape == "round" ? y + h / 2 - std::min(w, h) / 2 : y + b;
  const double faceBottom = shape == "round" ? y + h / 2 + std::min(w, h) / 2 - lip : y + h - b - lip;
  if (symmetric) {
    cairo_save(cr);
    face(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, faceTop, 0, faceBottom);
    cairo_pattern_add_color_stop_rgba(g, 0.0, tone.base.r, tone.base.g, tone.base.b, tone.base.a);
    cairo_pattern_add_color_stop_rgba(g, 0.5, tone.light.r, tone.light.g, tone.light.b, tone.light.a);
    cairo_pattern_add_color_stop_rgba(g, 1.0, tone.base.r, tone.base.g, tone.base.b, tone.base.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  } else {
    glossFill(cr, face, tone, faceTop, faceBottom, s.number("button.gloss"));
  }
  const double cy = (faceTop + faceBottom) / 2;
  const std::string icon = f.param("icon");
  const std::string text = f.param("text");
  if (!icon.empty()) {
    const double size = f.number("icon_size", std::min(w, h) * (text.empty() ? 0.58 : 0.5));
    // A button whose words the screen sets beside the icon gives the icon's place with icon_x.
    const double ix = text.empty() && f.param("icon_x").empty() ? c.width() / 2.0 : f.number("icon_x", x + b + size * 0.7);
    const double iy = f.param("icon_y").empty() ? cy : f.number("icon_y", cy);
    drawIcon(c, icon, ix, iy, size, s);
  }
  if (!text.empty()) {
    const double size = f.number("size", (faceBottom - faceTop) * 0.5);
    TextStyle ts = captionStyle(s, f.param("text_tone", "caption"), size);
    ts.outline = tone.ink;
    // Round ends take part of the width away from the caption.
    const double inset = shape == "pill" ? radius * 0.45 : b;
    const double left = icon.empty() ? x + inset : f.number("icon_x", x + b) + std::min(w, h) * 0.35;
    const double right = x + w - inset;
    const double tx = f.param("text_x").empty() ? (left + right) / 2 : f.number("text_x", 0);
    const double ty = f.param("text_y").empty() ? cy : f.number("text_y", cy);
    // Centred on its own x, the caption must fit the nearer of the two edges.
    const double room = f.param("text_x").empty() ? right - left : 2 * std::min(tx - left, right - tx);
    // text_room overrides the width, for a caption set under an icon rather than beside it.
    drawText(cr, text, tx, ty, ts, f.number("text_room", room - 16));
  }
}

}  // namespace

void drawButton(Canvas& c, const AssetFile& f, const Style& s) {
  const std::string state = f.param("state", "normal");
  if (state == "normal") {
    paintButtonBody(c, f, s);
    return;
  }
  // Pressed and disabled looks are made from the normal picture, never drawn apart.
  Canvas normal(c.width(), c.height());
  paintButtonBody(normal, f, s);
  cairo_t* cr = c.cr();
  if (state == "click") {
    const double k = s.number("button.pressed_scale");
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0 + s.number("button.pressed_shift"));
    cairo_scale(cr, k, k);
    cairo_translate(cr, -c.width() / 2.0, -c.height() / 2.0);
    cairo_set_source_surface(cr, normal.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0, 0, 0.1, s.number("button.pressed_darken"));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return;
  }
  desaturate(normal, s.number("button.disabled_saturation"), s.number("button.disabled_alpha"));
  cairo_set_source_surface(cr, normal.surface(), 0, 0);
  cairo_paint(cr);
}

void drawCaption(Canvas& c, const AssetFile& f, const Style& s) {
  const std::string text = f.param("text");
  if (f.param("glow") == "1") {
    // Big moments (combos) shine: a soft halo and a few sparkles behind the word.
    cairo_t* cr = c.cr();
    const Rgba g = s.tone(f.param("tone", "caption")).light;
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, 1.0, static_cast<double>(c.height()) / c.width());
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, c.width() / 2.0);
    cairo_pattern_add_color_stop_rgba(halo, 0, g.r, g.g, g.b, 0.75);
    cairo_pattern_add_color_stop_rgba(halo, 1, g.r, g.g, g.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
      const double x = c.width() * (0.1 + 0.8 * ((i * 37) % 10) / 9.0);
      const double y = c.height() * (i % 2 ? 0.18 : 0.82);
      setColor(cr, {1, 1, 1, 0.95});
      starPath(cr, x, y, c.height() * 0.12, c.height() * 0.035, 4, 0);
      cairo_fill(cr);
    }
  }
  const double size = f.number("size", c.height() * 0.62);
  TextStyle ts = captionStyle(s, f.param("tone", "caption"), size);
  if (f.param("ink") == "1") inkOnLight(ts, s.tone(f.param("tone", "caption")));
  // outline=TONE rims the letters in that tone's ink, for a caption laid on a button of that tone
  // that must match the captions drawn into buttons.
  const std::string rim = f.param("outline");
  if (!rim.empty()) {
    ts.outline = s.tone(rim).ink;
    ts.shadow = withAlpha(ts.outline, s.number("text.shadow_alpha"));
  }
  // text_y (from the top) lowers the words in a caption the screen places above the middle of
  // the plate they belong on.
  drawText(c.cr(), text, c.width() / 2.0, f.number("text_y", c.height() / 2.0), ts, c.width() - 6);
}

void drawParagraphPicture(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  TextStyle ts;
  ts.size = f.number("size", 18);
  ts.bold = f.param("bold", "0") == "1";
  ts.fill = ts.fillBottom = s.color("palette." + f.param("ink", "ink"));
  const std::string heading = f.param("heading");
  double y = 6;
  if (!heading.empty()) {
    TextStyle hs = captionStyle(s, f.param("tone", "caption"), ts.size * 1.3);
    drawText(cr, heading, c.width() / 2.0, y + ts.size, hs, c.width() - 10);
    y += ts.size * 2.4;
  }
  // pad_right keeps the right strip clear, for a picture the screen places off its centre.
  drawParagraph(cr, lineBreaks(f.param("text")), 8, y, c.width() - 16 - f.number("pad_right", 0), ts, 1.35,
                f.param("align", "left") == "centre");
}

void drawBar(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const Tone tone = s.tone(f.param("tone", "green"));
  const double h = c.height();
  auto shape = [&](cairo_t* k) { roundedRect(k, 0.5, 0.5, c.width() - 1, h - 1, (h - 1) / 2); };
  glossFill(cr, shape, tone, 0, h, s.number("button.gloss"));
  // Diagonal stripes make a moving bar read as progress.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  setColor(cr, withAlpha({1, 1, 1, 1}, 0.14));
  for (double x = -h; x < c.width() + h; x += h * 1.4) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + h * 0.6, h);
    cairo_line_to(cr, x + h * 1.2, 0);
    cairo_line_to(cr, x + h * 0.6, 0);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawBadge(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const Tone tone = s.tone(f.param("tone", "gold"));
  const std::string shape = f.param("shape", "burst");
  // body_h keeps the badge in the picture's upper rows, for a picture centred lower than its badge.
  const double bodyH = f.number("body_h", c.height());
  const double cx = c.width() / 2.0, cy = bodyH / 2.0;
  const double r = std::min<double>(c.width(), bodyH) / 2.0 - 4;
  PathFn path;
  if (shape == "burst") {
    // The burst fills the picture's own proportions, so a wide badge holds a long word.
    path = [&](cairo_t* k) {
      cairo_save(k);
      cairo_translate(k, cx, cy);
      cairo_scale(k, (c.width() / 2.0 - 4) / r, (bodyH / 2.0 - 4) / r);
      starPath(k, 0, 0, r, r * 0.82, 16);
      cairo_restore(k);
    };
  } else if (shape == "ribbon") {
    // A banner with notched tails.
    path = [&](cairo_t* k) {
      const double w = c.width() - 8, h = c.height() - 12, x = 4, y = 4;
      cairo_move_to(k, x, y);
      cairo_line_to(k, x + w, y);
      cairo_line_to(k, x + w - h * 0.3, y + h / 2);
      cairo_line_to(k, x + w, y + h);
      cairo_line_to(k, x, y + h);
      cairo_line_to(k, x + h * 0.3, y + h / 2);
      cairo_close_path(k);
    };
  } else if (shape == "sash") {
    // A band from the lower left to the upper right, for a label turned by 45 degrees.
    path = [&](cairo_t* k) {
      const double w = c.width(), h = c.height(), t = std::min(w, h) * 0.34, e = 4;
      cairo_new_sub_path(k);
      cairo_move_to(k, e, h - e - t);
      cairo_line_to(k, w - e - t, e);
      cairo_line_to(k, w - e, e);
      cairo_line_to(k, w - e, e + t);
      cairo_line_to(k, e + t, h - e);
      cairo_line_to(k, e, h - e);
      cairo_close_path(k);
    };
  } else {
    path = [&](cairo_t* k) { roundedRect(k, 4, 4, c.width() - 8, c.height() - 10, (c.height() - 10) / 2); };
  }
  // A tight shadow that fades out inside the few pixels around the badge.
  softShadow(c, path, 2, 0, 1, withAlpha(s.color("palette.shadow"), 0.4));
  setColor(cr, tone.ink);
  path(cr);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 0.93, 0.9);
  cairo_translate(cr, -cx, -cy);
  glossFill(cr, path, tone, 4, bodyH - 6, s.number("button.gloss"));
  cairo_restore(cr);
  const std::string icon = f.param("icon");
  if (!icon.empty()) drawIcon(c, icon, cx, cy - r * 0.15, r * 0.9, s);
  const std::string text = f.param("text");
  if (!text.empty()) {
    TextStyle ts = captionStyle(s, f.param("text_tone", "caption"), f.number("size", c.height() * 0.32));
    drawText(cr, text, cx, f.number("text_y", cy), ts, c.width() * (shape == "burst" ? 0.7 : 0.8));
  }
}

void drawLogo(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // Five pieces in an arc above a ribbon with the name: the game in one picture.
  const double size = h * 0.32;
  for (int i = 0; i < 5; ++i) {
    const double x = w / 2 + (i - 2) * size * 1.08;
    const double y = size * 0.62 + std::abs(i - 2) * size * 0.16;
    drawPiece(c, i, 0, x, y, size, s);
  }
  const Tone tone = s.tone(f.param("tone", "purple"));
  const double by = h * 0.46, bh = h * 0.46;
  auto band = [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 6, by);
    cairo_curve_to(k, w * 0.3, by - bh * 0.18, w * 0.7, by - bh * 0.18, w - 6, by);
    cairo_line_to(k, w - 26, by + bh * 0.5);
    cairo_line_to(k, w - 6, by + bh);
    cairo_curve_to(k, w * 0.7, by + bh * 0.82, w * 0.3, by + bh * 0.82, 6, by + bh);
    cairo_line_to(k, 26, by + bh * 0.5);
    cairo_close_path(k);
  };
  softShadow(c, band, 8, 0, 4, withAlpha(s.color("palette.shadow"), 0.5));
  setColor(cr, tone.ink);
  band(cr);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, by + bh / 2);
  cairo_scale(cr, 0.97, 0.86);
  cairo_translate(cr, -w / 2, -(by + bh / 2));
  glossFill(cr, band, tone, by - bh * 0.1, by + bh, s.number("button.gloss"));
  cairo_restore(cr);
  TextStyle ts = captionStyle(s, "gold", bh * 0.62);
  ts.outline = tone.ink;
  drawText(cr, f.param("text", "STARFOLD"), w / 2, by + bh * 0.42, ts, w - 70);
  setColor(cr, {1, 1, 1, 0.95});
  starPath(cr, w * 0.86, by - bh * 0.05, 9, 2.5, 4, 0);
  starPath(cr, w * 0.12, by + bh * 0.05, 6, 2, 4, 0);
  cairo_fill(cr);
}

void drawLight(Canvas& c, const AssetFile& f, const Style& s) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0;
  const Rgba col = s.color("palette." + f.param("colour", "gold"));
  const int rays = static_cast<int>(f.number("rays", 14));
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0.6);
  cairo_pattern_add_color_stop_rgba(g, 0.5, col.r, col.g, col.b, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
  for (int i = 0; i < rays; ++i) {
    const double a0 = i * 2 * M_PI / rays, a1 = a0 + M_PI / rays * 0.7;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.35);
  cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(core, 1, 1, 1, 1, 0);
  cairo_set_source(cr, core);
  cairo_paint(cr);
  cairo_pattern_destroy(core);
}

void drawIconPicture(Canvas& c, const AssetFile& f, const Style& s) {
  // Three pixels stay clear on every side, for the icon's outline and shadow to fade out in.
  const double size = std::min(c.width(), c.height());
  const double room = 3.0;
  // at_x / at_y move a small mark into a corner of its picture (from the top left), for a mark
  // the screen centres on something whose middle must stay visible.
  drawIcon(c, f.param("icon"), f.number("at_x", c.width() / 2.0), f.number("at_y", c.height() / 2.0),
           std::min(size * f.number("scale", 0.9), size - 2 * room), s,
           static_cast<int>(f.number("variant", f.entry->isPattern ? f.index : 0)));
  const std::string text = f.param("text");
  if (!text.empty()) {
    TextStyle ts = captionStyle(s, f.param("text_tone", "caption"), f.number("size", size * 0.28));
    drawText(c.cr(), text, c.width() / 2.0, c.height() - ts.size * 0.7, ts, c.width() - 4);
  }
}

}  // namespace assetgen
