// Every asset the game can ask for exists in the resource folder and decodes: pictures load,
// frame lists name their frames inside their sheet, sounds are Ogg Vorbis that does not clip.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "engine/io/plist.h"
#include "manifest.h"

namespace {

// The environment variable wins when it is set and not empty; otherwise the folder compiled in
// under the same name is used.
std::string resDir() {
  const char* env = std::getenv("STARFOLD_RES_DIR");
  return env && *env ? env : STARFOLD_RES_DIR;
}

// The manifest is read once, on the first call, and shared by the tests in this process. A read
// error is recorded as a failure of the test that asked first; later callers get the cached empty
// manifest without a second message.
const assetgen::Manifest& manifest() {
  static const assetgen::Manifest m = [] {
    std::string error;
    auto read = assetgen::readManifest(std::string(STARFOLD_SOURCE_DIR) + "/assets/art/manifest.txt", error);
    if (!read) {
      ADD_FAILURE() << error;
      return assetgen::Manifest{};
    }
    return *read;
  }();
  return m;
}

// The length test must come first: sizes are unsigned, so the subtraction would wrap for a string
// shorter than the tail.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Picture {
  bool ok = false;
  int w = 0, h = 0;
};

Picture loadPicture(const std::string& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return {};
  Picture p{true, s->w, s->h};
  SDL_FreeSurface(s);
  return p;
}

// One sheet's frame list as read from disk: the sheet's path and, by frame name, its rectangle in
// the sheet.
struct FrameList {
  std::string texture;
  std::map<std::string, SDL_Rect> frames;
};

// Reads a frame list with the engine's property-list reader: texture path and x, y, w, h per frame.
bool readFrameList(const std::string& file, FrameList& out, std::string& why) {
  const std::optional<sf::Value> root = sf::readPlist(file);
  if (!root || !root->isDict()) {
    why = "not a property list";
    return false;
  }
  const sf::Value* texture = root->find("texture");
  const sf::Value* frames = root->find("frames");
  // An empty frames dictionary counts as a fault too, so a list that names nothing cannot pass.
  if (!texture || !texture->isString() || !frames || !frames->isDict() || frames->size() == 0) {
    why = "no texture or no frames";
    return false;
  }
  out.texture = texture->asString();
  for (const auto& [name, entry] : frames->asDict()) {
    const sf::Value* x = entry.find("x");
    const sf::Value* y = entry.find("y");
    const sf::Value* w = entry.find("w");
    const sf::Value* h = entry.find("h");
    // Frames read before a bad one stay in out, so callers may use the list only when the result
    // is true.
    if (!x || !y || !w || !h || !x->isInt() || !y->isInt() || !w->isInt() || !h->isInt()) {
      why = "frame " + name + " lacks integer x, y, w or h";
      return false;
    }
    out.frames[name] = SDL_Rect{x->asInt(), y->asInt(), w->asInt(), h->asInt()};
  }
  return true;
}

// What the tests measure of a decoded sound. The peak is the largest absolute sample over all
// channels, where 1.0 is full scale; first and last come from channel 0 alone.
struct Sound {
  bool ok = false;
  int channels = 0;
  double seconds = 0.0;
  float peak = 0.0f;
  float first = 0.0f, last = 0.0f;
};

Sound decodeOgg(const std::string& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return {};
  Sound s;
  const vorbis_info* info = ov_info(&vf, -1);
  s.channels = info->channels;
  s.seconds = ov_time_total(&vf, -1);
  bool firstSeen = false;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Each call yields up to 4096 samples per channel, in buffers the decoder owns. The count is 0
    // at the end of the stream and negative for damaged data, which rejects the whole file.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n < 0) {
      ov_clear(&vf);
      return {};
    }
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < s.channels; ++c) s.peak = std::max(s.peak, std::abs(pcm[c][i]));
    }
    if (!firstSeen) {
      s.first = pcm[0][0];
      firstSeen = true;
    }
    // Overwritten with every block, so after the loop it holds the final sample. n is at least 1
    // here because 0 has already left the loop.
    s.last = pcm[0][n - 1];
  }
  ov_clear(&vf);
  // A stream that opens but yields no samples is not ok.
  s.ok = firstSeen;
  return s;
}

// Checks one file by its kind; returns "" when it is fine.
std::string checkFile(const std::string& path, const assetgen::ManifestEntry* entry) {
  // The path is relative to the resource folder. Existence is tested first so that a missing file
  // is reported as such and not as a decoding error.
  const std::string file = resDir() + "/" + path;
  if (!std::filesystem::exists(file)) return "missing";
  if (endsWith(path, ".png") || endsWith(path, ".jpg")) {
    const Picture p = loadPicture(file);
    if (!p.ok) return std::string("does not decode: ") + IMG_GetError();
    // A null entry means that no size was declared, so decoding is enough.
    if (entry && (p.w != entry->width || p.h != entry->height)) {
      return "is " + std::to_string(p.w) + "x" + std::to_string(p.h) + ", manifest says " +
             std::to_string(entry->width) + "x" + std::to_string(entry->height);
    }
    return "";
  }
  if (endsWith(path, ".plist")) {
    FrameList list;
    std::string why;
    return readFrameList(file, list, why) ? "" : "bad frame list: " + why;
  }
  if (endsWith(path, ".ogg")) {
    return decodeOgg(file).ok ? "" : "is not Ogg Vorbis";
  }
  if (endsWith(path, ".ttf")) {
    // Opening a font needs SDL_ttf started, so tests that come here must use the AssetFolder
    // fixture.
    TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
    if (!font) return "does not open as a font";
    TTF_CloseFont(font);
    return "";
  }
  // An unknown extension is itself a problem: a new kind of asset needs its own branch above.
  return "has no known format";
}

// Starts the image and font libraries once for the whole suite and stops them after its last test.
// Tests that open pictures or fonts belong on this fixture.
class AssetFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    IMG_Quit();
  }
};

}  // namespace

// Inputs: manifest lines with one fault each. Expected: a parse error naming the fault.
TEST(AssetManifest, RejectsMalformedLines) {
  // The expected text is only a fragment to be found in the parser's message, so the wording
  // around it may change freely.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a.png 10x10 icon", "missing role"},
      {"a.png 10by10 icon | r", "bad size"},
      {"a.png 0x10 icon | r", "bad size"},
      {"a_%d.png 10x10 icon | r", "range"},
      {"a_%d.png 10x10 icon range=3..1 | r", "range"},
      {"a.png 10x10 icon novalue | r", "bad parameter"},
      {"a.png 10x10 icon text=\"open | r", "unclosed quote"},
      {"a.png 10x10 sheet | r", "sheet needs"},
      {"a.png 10x10 icon | r\na.png 10x10 icon | r", "duplicate"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(assetgen::parseManifest(c.text, "m", error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
  }
}

// The range 17..19 makes three files and the plain line a fourth. The text list has only two
// items, so 17 gets A, 18 gets B and 19 gets B again.
TEST(AssetManifest, PatternsExpandWithOneParameterPerNumber) {
  std::string error;
  const auto m = assetgen::parseManifest(
      "P/w%d.png 8x8 text text=\"A|B\" range=17..19 | words\nplain.png 4x4 icon text=x|y | one", "m", error);
  ASSERT_TRUE(m) << error;
  const auto files = m->files();
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].path, "P/w17.png");
  EXPECT_EQ(files[0].param("text"), "A");
  EXPECT_EQ(files[1].param("text"), "B");
  // Past the list the last item holds; a plain entry keeps "|" as text.
  EXPECT_EQ(files[2].path, "P/w19.png");
  EXPECT_EQ(files[2].param("text"), "B");
  EXPECT_EQ(files[3].param("text"), "x|y");
}

// Of the six literals in the sample, three count as assets. The two without an extension and the
// plist path are passed over. The pattern then becomes three paths, which relies on the real
// manifest declaring red_normal for 0 to 2.
TEST(AssetSource, FindsAssetLiteralsAndExpandsDeclaredPatterns) {
  const std::string source =
      "auto a = Sprite::create(\"MainUi/logo.png\");\n"
      "auto b = \"Star/red_normal%d.png\"; auto c = \"Music/pop.ogg\";\n"
      "auto d = \"normalEffect_\"; auto e = \"Star/red_normal\"; auto f = \"Config/word.plist\";\n";
  const auto found = assetcheck::scanSource(source, "x.cpp");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].path, "MainUi/logo.png");
  EXPECT_EQ(found[0].where, "x.cpp:1");
  EXPECT_EQ(found[2].where, "x.cpp:2");
  std::vector<std::string> problems;
  const auto paths = assetcheck::expandLiterals(found, manifest(), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(paths, (std::vector<std::string>{"MainUi/logo.png", "Star/red_normal0.png", "Star/red_normal1.png",
                                             "Star/red_normal2.png", "Music/pop.ogg"}));
}

// The literal is built by hand and must stay undeclared in the real manifest. The problem has to
// carry the place of use, or nobody could find the pattern in the source.
TEST(AssetSource, PatternWithoutDeclaredRangeIsReported) {
  std::vector<std::string> problems;
  assetcheck::expandLiterals({{"Game/unknown_%d.png", "y.cpp:7"}}, manifest(), problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("y.cpp:7"), std::string::npos);
}

// Both call forms are recognised, also with a space after the bracket, while a bare string that
// merely looks like an animation name is not counted.
TEST(AssetSource, FindsFrameAnimationsTheCodePlays) {
  const auto found = assetcheck::scanAnimations(
      "auto a = MDAnimation::create(\"sel_head_ani\", 2, 5.0f / 24, true, 1);\n"
      "x = fx.createFrameAnimation( \"bombEffect_\", 5, 1.0f / 12.0f, false);\n"
      "auto name = std::string(\"normalEffect_\");\n",
      "z.cpp");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "sel_head_ani");
  EXPECT_EQ(found[0].frames, 2);
  EXPECT_EQ(found[1].name, "bombEffect_");
  EXPECT_EQ(found[1].frames, 5);
  EXPECT_EQ(found[1].where, "z.cpp:2");
}

TEST(AssetSource, EveryFrameAnimationTheCodePlaysHasItsFrames) {
  std::map<std::string, int> frames;
  for (const auto* sheet : manifest().sheets()) {
    // at() throws on a missing key, so this leans on the parser refusing a sheet line without its
    // parameters.
    frames[sheet->params.at("anim")] = std::atoi(sheet->params.at("frames").c_str());
  }
  for (const auto& use : assetcheck::scanAnimationTree(std::string(STARFOLD_SOURCE_DIR) + "/src/game")) {
    const auto it = frames.find(use.name);
    // This must be an ASSERT: the next line reads through the iterator, which would be invalid at
    // the end of the map.
    ASSERT_NE(it, frames.end()) << use.where << ": no sheet holds the frames of " << use.name;
    // A sheet may hold more frames than a call plays: 5 held and 2 played passes, 2 held and 5
    // played fails.
    EXPECT_GE(it->second, use.frames) << use.where << ": " << use.name << " has fewer frames than played";
  }
}

// Gathers the wanted paths from three places: files the manifest declares, the frame list of each
// sheet, and literals in the game source. Problems are collected and reported together, so one run
// shows every bad asset.
TEST_F(AssetFolder, EveryAssetTheGameNamesExistsAndDecodes) {
  std::map<std::string, const assetgen::ManifestEntry*> wanted;
  for (const auto& f : manifest().files()) wanted[f.path] = f.entry;
  for (const auto* sheet : manifest().sheets()) wanted[assetgen::frameListPath(sheet->path)] = nullptr;
  std::vector<std::string> problems;
  const auto literals = assetcheck::scanSourceTree(std::string(STARFOLD_SOURCE_DIR) + "/src/game");
  // emplace leaves a path that is already present alone, so a file the manifest declares keeps its
  // entry and with it the size check. Plain assignment would replace that entry with null.
  for (const auto& p : assetcheck::expandLiterals(literals, manifest(), problems)) wanted.emplace(p, nullptr);
  // Guards against a scan or manifest that came back nearly empty, which would otherwise pass with
  // little checked.
  ASSERT_GT(wanted.size(), 380u);
  for (const auto& [path, entry] : wanted) {
    const std::string why = checkFile(path, entry);
    if (!why.empty()) problems.push_back(path + " " + why);
  }
  std::string all;
  for (const auto& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " asset problems in " << resDir() << ":" << all;
}

TEST_F(AssetFolder, FrameListsNameEveryFrameInsideTheirSheet) {
  // Without this an empty manifest would skip the loop and pass.
  ASSERT_FALSE(manifest().sheets().empty());
  for (const auto* sheet : manifest().sheets()) {
    FrameList list;
    std::string why;
    ASSERT_TRUE(readFrameList(resDir() + "/" + assetgen::frameListPath(sheet->path), list, why))
        << sheet->path << ": " << why;
    EXPECT_EQ(list.texture, sheet->path);
    const Picture pic = loadPicture(resDir() + "/" + sheet->path);
    ASSERT_TRUE(pic.ok) << sheet->path;
    const int frames = std::atoi(sheet->params.at("frames").c_str());
    // The expected names come from the manifest's animation name and frame count, so extra frames
    // in the list go unnoticed.
    for (const auto& name : assetgen::frameNames(sheet->params.at("anim"), frames)) {
      const auto it = list.frames.find(name);
      ASSERT_NE(it, list.frames.end()) << sheet->path << " lacks frame " << name;
      const SDL_Rect r = it->second;
      // The far edges may touch the border: in a sheet 100 wide, x 60 with width 40 fits, and x 61
      // does not.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= pic.w && r.y + r.h <= pic.h)
          << name << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " outside " << pic.w << "x" << pic.h;
    }
  }
}

// Reads both kinds of audio from the manifest. Peak limits apply to both, while length depends on
// the kind: effects last at most 2 seconds, music at least 20 and in stereo.
TEST_F(AssetFolder, SoundsAreShortEffectsOrLongSeamlessLoopsAndNeverClip) {
  int sounds = 0;
  for (const auto& f : manifest().files()) {
    if (f.entry->kind != "sound" && f.entry->kind != "music") continue;
    ++sounds;
    const Sound s = decodeOgg(resDir() + "/" + f.path);
    ASSERT_TRUE(s.ok) << f.path;
    EXPECT_LT(s.peak, 0.99f) << f.path << " clips";
    EXPECT_GT(s.peak, 0.05f) << f.path << " is silent";
    if (f.entry->kind == "music") {
      EXPECT_GE(s.seconds, 20.0) << f.path;
      EXPECT_EQ(s.channels, 2) << f.path;
      // The last sample flows into the first, so the loop has no click.
      EXPECT_LT(std::abs(s.last - s.first), 0.1f) << f.path;
    } else {
      EXPECT_LE(s.seconds, 2.0) << f.path;
    }
  }
  // The count is exact and covers effects and music together, so adding or removing one in the
  // manifest means changing this number.
  EXPECT_EQ(sounds, 18);
}

TEST_F(AssetFolder, DistinctEffectsSoundDifferent) {
  // Two effects of equal length and peak would most likely be one recipe used twice.
  std::set<std::pair<long, long>> seen;
  for (const auto& f : manifest().files()) {
    if (f.entry->kind != "sound") continue;
    const Sound s = decodeOgg(resDir() + "/" + f.path);
    ASSERT_TRUE(s.ok) << f.path;
    // Length is rounded to milliseconds and peak to thousandths, and both must match to collide.
    // Lengths of 0.5001 and 0.5004 seconds both give 500, so with equal peaks the second effect
    // fails.
    const auto key = std::make_pair(std::lround(s.seconds * 1000), std::lround(s.peak * 1000));
    EXPECT_TRUE(seen.insert(key).second) << f.path << " looks like another effect";
  }
}

namespace {

// Pixels a colour-blind player still sees: the opaque outline plus the bright emblem.
std::vector<bool> shapeMask(const std::string& file) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  // An empty mask stands for a picture that did not load; the caller asserts on it before
  // comparing.
  if (!raw) return {};
  // This format puts the bytes in the order red, green, blue, alpha on any machine, which the
  // indexing below depends on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  // Two flags per pixel, outline at the even index and emblem at the odd one. In a picture 2 wide,
  // pixel (1, 1) has flags 6 and 7.
  std::vector<bool> mask(static_cast<size_t>(s->w * s->h) * 2);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      const size_t i = static_cast<size_t>(y * s->w + x) * 2;
      mask[i] = p[3] > 128;
      // The darkest channel must exceed 200, so only near-white pixels count: (255, 220, 210)
      // does, a pure red does not.
      mask[i + 1] = p[3] > 128 && std::min({p[0], p[1], p[2]}) > 200;
    }
  }
  SDL_FreeSurface(s);
  return mask;
}

}  // namespace

// Five colours make ten pairs in each of three looks. Each pair passes if either its outline or
// its emblem differs enough.
TEST_F(AssetFolder, PiecesDifferInShapeNotOnlyInColourInEveryLook) {
  const char* names[] = {"blue", "green", "orange", "red", "purple"};
  for (int skin = 0; skin < 3; ++skin) {
    std::vector<std::vector<bool>> masks;
    for (const char* n : names) {
      masks.push_back(shapeMask(resDir() + "/Star/" + n + "_normal" + std::to_string(skin) + ".png"));
      ASSERT_FALSE(masks.back().empty()) << n << skin;
    }
    for (size_t a = 0; a < masks.size(); ++a) {
      for (size_t b = a + 1; b < masks.size(); ++b) {
        // The loop below indexes both masks with one counter, so equal sizes are a precondition.
        ASSERT_EQ(masks[a].size(), masks[b].size());
        // Outline and emblem are compared apart: either must change by a quarter between colours.
        size_t differ[2] = {0, 0}, marked[2] = {0, 0};
        // For each half, counts the pixels set in just one mask and those set in at least one.
        // With 120 differing out of 400 marked the share is 0.3, which passes; 80 out of 400 gives
        // 0.2, which does not.
        for (size_t i = 0; i < masks[a].size(); ++i) {
          differ[i % 2] += masks[a][i] != masks[b][i];
          marked[i % 2] += masks[a][i] || masks[b][i];
        }
        // The floor of 1 avoids dividing by zero when neither picture has marked pixels; the share
        // is then 0.
        const double outline = static_cast<double>(differ[0]) / static_cast<double>(std::max<size_t>(1, marked[0]));
        const double emblem = static_cast<double>(differ[1]) / static_cast<double>(std::max<size_t>(1, marked[1]));
        EXPECT_GT(std::max(outline, emblem), 0.25)
            << names[a] << " and " << names[b] << " look alike in look " << skin << ": outline " << outline
            << ", emblem " << emblem;
      }
    }
  }
}
