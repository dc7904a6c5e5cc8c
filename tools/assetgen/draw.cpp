/*
 * Sends a manifest entry to the painter for its kind by comparing the kind string with the known
 * names in turn; an unmatched kind ends in an exception that names the file. Also builds the
 * caption look from a named tone.
 */
#include "draw.h"

#include <stdexcept>

namespace assetgen {

void drawPicture(Canvas& c, const AssetFile& f, const Style& s) {
  const std::string& kind = f.entry->kind;
  if (kind == "bg") return drawBackground(c, f, s);
  if (kind == "panel") return drawPanel(c, f, s);
  if (kind == "button") return drawButton(c, f, s);
  if (kind == "text") return drawCaption(c, f, s);
  if (kind == "paragraph") return drawParagraphPicture(c, f, s);
  if (kind == "bar") return drawBar(c, f, s);
  if (kind == "badge") return drawBadge(c, f, s);
  if (kind == "light") return drawLight(c, f, s);
  if (kind == "logo") return drawLogo(c, f, s);
  if (kind == "icon") return drawIconPicture(c, f, s);
  if (kind == "star") return drawStarPiece(c, f, s);
  if (kind == "appicon") return drawAppIcon(c, f, s);
  if (kind == "swatch") return drawSwatch(c, f, s);
  if (kind == "avatar") return drawAvatar(c, f, s);
  if (kind == "particle") return drawParticle(c, f, s);
  if (kind == "digits") return drawDigits(c, f, s);
  throw std::runtime_error(f.path + ": unknown picture kind " + kind);
}

TextStyle captionStyle(const Style& style, const std::string& toneName, double size) {
  const Tone tone = style.tone(toneName);
  TextStyle t;
  t.size = size;
  t.bold = true;
  t.fill = tone.light;
  t.fillBottom = lighten(tone.base, 0.1);
  t.outline = tone.ink;
  // Outline and shadow grow with the text size but have a floor, so small captions still show
  // them: at size 10 the shadow offset is 0.8, raised to 1, while at 50 it is 4.
  t.outlineWidth = std::max(1.5, size * style.number("text.outline"));
  t.shadow = withAlpha(tone.ink, style.number("text.shadow_alpha"));
  t.shadowOffset = std::max(1.0, size * 0.08);
  return t;
}

}  // namespace assetgen
