// Soft edges stay inside their pictures: a generated picture with a shadow or a glow fades out
// before its outer rows and columns, so it never sits on a hard-edged rectangle; and each
// piece's emblem stays inside its cell instead of being clipped flat at the edge.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "manifest.h"

namespace {

std::string resDir() {
  const char* env = std::getenv("STARFOLD_RES_DIR");
  return env && *env ? env : STARFOLD_RES_DIR;
}

// Alpha channel of a picture, row 0 at the top; empty when it does not load.
struct Alpha {
  int w = 0, h = 0;
  std::vector<unsigned char> a;
  unsigned char at(int x, int y) const { return a[static_cast<std::size_t>(y) * w + x]; }
};

Alpha loadAlpha(const std::string& file) {
  Alpha out;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return out;
  out.w = s->w;
  out.h = s->h;
  out.a.resize(static_cast<std::size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) out.a[static_cast<std::size_t>(y) * s->w + x] = row[x * 4 + 3];
  }
  SDL_FreeSurface(s);
  return out;
}

// The most opaque pixel on the outer ring of a rectangle, and where it is.
struct Edge {
  int alpha = 0;
  int x = 0, y = 0;
};

Edge ringMax(const Alpha& p, int x0, int y0, int w, int h) {
  Edge e;
  auto look = [&](int x, int y) {
    if (p.at(x, y) > e.alpha) e = Edge{p.at(x, y), x, y};
  };
  for (int x = x0; x < x0 + w; ++x) {
    look(x, y0);
    look(x, y0 + h - 1);
  }
  for (int y = y0; y < y0 + h; ++y) {
    look(x0, y);
    look(x0 + w - 1, y);
  }
  return e;
}


// Outer rows and columns may carry at most this much alpha (of 255): a shadow faded to nothing.
constexpr int kEdgeAlpha = 8;

// Kinds the generator draws with a soft shadow or a glow; flat and slot panels, fills and
// full-bleed pictures have hard edges on purpose.
bool hasSoftEdge(const assetgen::AssetFile& f) {
  const std::string& kind = f.entry->kind;
  if (kind == "panel") {
    const std::string style = f.param("style", "card");
    return style != "flat" && style != "slot" && style != "veil";
  }
  if (kind == "sheet") return f.param("fx") == "glow";
  return kind == "button" || kind == "badge" || kind == "icon" || kind == "avatar" || kind == "text" ||
         kind == "swatch" || f.param("glow") == "1";
}

const assetgen::Manifest& manifest() {
  static const assetgen::Manifest m = [] {
    std::string error;
    auto read = assetgen::readManifest(std::string(STARFOLD_SOURCE_DIR) + "/assets/art/manifest.txt", error);
    if (!read) ADD_FAILURE() << error;
    return read ? *read : assetgen::Manifest{};
  }();
  return m;
}

// Each cell of a picture: the whole picture, or the cells of a frame sheet.
std::vector<std::array<int, 4>> cells(const assetgen::AssetFile& f, const Alpha& p) {
  const std::string cell = f.param("cell");
  int cw = 0, ch = 0;
  if (std::sscanf(cell.c_str(), "%dx%d", &cw, &ch) != 2 || cw <= 0 || ch <= 0) return {{0, 0, p.w, p.h}};
  std::vector<std::array<int, 4>> out;
  for (int y = 0; y + ch <= p.h; y += ch) {
    for (int x = 0; x + cw <= p.w; x += cw) out.push_back({x, y, cw, ch});
  }
  return out;
}

// "path: alpha A at (x, y)" for every checked picture whose outer ring is too opaque.
std::vector<std::string> hardEdges(bool pieces) {
  std::vector<std::string> faults;
  for (const assetgen::AssetFile& f : manifest().files()) {
    const bool piece = f.entry->kind == "star";
    if (piece != pieces || (!piece && !hasSoftEdge(f))) continue;
    const Alpha p = loadAlpha(resDir() + "/" + f.path);
    if (p.w == 0) {
      faults.push_back(f.path + ": does not load");
      continue;
    }
    for (const auto& [x, y, w, h] : cells(f, p)) {
      const Edge e = ringMax(p, x, y, w, h);
      if (e.alpha <= kEdgeAlpha) continue;
      std::ostringstream line;
      line << f.path << " (" << f.entry->kind << "): alpha " << e.alpha << " at (" << e.x << ", " << e.y << ") of "
           << p.w << " x " << p.h;
      faults.push_back(line.str());
      break;
    }
  }
  return faults;
}

std::string listed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

}  // namespace

TEST(EdgeAlpha, RingMaxFindsTheMostOpaqueBorderPixel) {
  // A 6 x 4 picture, clear but for one inner pixel and one on the right column.
  Alpha p;
  p.w = 6;
  p.h = 4;
  p.a.assign(24, 0);
  p.a[1 * 6 + 1] = 255;
  p.a[2 * 6 + 5] = 40;
  const Edge e = ringMax(p, 0, 0, 6, 4);
  EXPECT_EQ(e.alpha, 40);
  EXPECT_EQ(e.x, 5);
  EXPECT_EQ(e.y, 2);
  // The left 3 x 4 cell has a clear ring around its one opaque pixel.
  EXPECT_EQ(ringMax(p, 0, 0, 3, 4).alpha, 0);
}

TEST(EdgeAlpha, ShadowsAndGlowsFadeOutBeforeThePicturesEdge) {
  ASSERT_FALSE(manifest().entries.empty());
  const std::vector<std::string> faults = hardEdges(false);
  EXPECT_TRUE(faults.empty()) << faults.size() << " pictures end on a cut-off shadow or glow (edge alpha above "
                              << kEdgeAlpha << "):\n" << listed(faults);
}

TEST(EdgeAlpha, EveryPieceKeepsItsEmblemAndShadowInsideItsCell) {
  ASSERT_FALSE(manifest().entries.empty());
  const std::vector<std::string> faults = hardEdges(true);
  EXPECT_TRUE(faults.empty()) << faults.size() << " pieces reach the edge of their picture:\n" << listed(faults);
}
