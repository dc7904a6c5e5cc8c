// Drawing of every picture kind named in the manifest. Each function paints one whole picture.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "image_io.h"
#include "manifest.h"
#include "style.h"

namespace assetgen {

// Paints a picture of any picture kind; throws std::runtime_error for an unknown kind.
void drawPicture(Canvas& canvas, const AssetFile& file, const Style& style);
// Paints a frame sheet and returns its frame rectangles.
std::vector<FrameRect> drawSheet(Canvas& canvas, const AssetFile& file, const Style& style);

// Kinds, one family per file.
void drawBackground(Canvas& c, const AssetFile& f, const Style& s);
void drawPanel(Canvas& c, const AssetFile& f, const Style& s);
void drawButton(Canvas& c, const AssetFile& f, const Style& s);
void drawCaption(Canvas& c, const AssetFile& f, const Style& s);
void drawParagraphPicture(Canvas& c, const AssetFile& f, const Style& s);
void drawBar(Canvas& c, const AssetFile& f, const Style& s);
void drawBadge(Canvas& c, const AssetFile& f, const Style& s);
void drawLight(Canvas& c, const AssetFile& f, const Style& s);
void drawLogo(Canvas& c, const AssetFile& f, const Style& s);
void drawIconPicture(Canvas& c, const AssetFile& f, const Style& s);
void drawStarPiece(Canvas& c, const AssetFile& f, const Style& s);
void drawAppIcon(Canvas& c, const AssetFile& f, const Style& s);
void drawSwatch(Canvas& c, const AssetFile& f, const Style& s);
void drawAvatar(Canvas& c, const AssetFile& f, const Style& s);
void drawParticle(Canvas& c, const AssetFile& f, const Style& s);
void drawDigits(Canvas& c, const AssetFile& f, const Style& s);

// A named icon centred at (cx, cy) within a square of the given size.
void drawIcon(Canvas& canvas, const std::string& name, double cx, double cy, double size,
              const Style& style, int variant = 0);
// A piece emblem by name (drop, triangle, star, heart, diamond, circle) as a path.
void markPath(cairo_t* cr, const std::string& mark, double cx, double cy, double size);
// A glossy piece body of a colour and skin, centred in a square.
void drawPiece(Canvas& canvas, int colour, int skin, double cx, double cy, double size,
               const Style& style);

// Text style for captions from the art file: "caption", "title", "small" ...
TextStyle captionStyle(const Style& style, const std::string& tone, double size);

}  // namespace assetgen
