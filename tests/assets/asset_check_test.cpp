// Every asset the game can ask for exists in the resource folder and decodes: pictures load,
// frame lists name their frames inside their sheet, sounds are Ogg Vorbis that does not clip.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "manifest.h"

namespace {

std::string resDir() {
  const char* env = std::getenv("STARFOLD_RES_DIR");
  return env && *env ? env : STARFOLD_RES_DIR;
}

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

struct FrameList {
  std::string texture;
  std::map<std::string, SDL_Rect> frames;
};

// Reads the frame-list format: texture path and a dictionary of x, y, w, h per frame name.
bool readFrameList(const std::string& file, FrameList& out, std::string& why) {
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) {
    why = "not XML";
    return false;
  }
  const pugi::xml_node root = doc.child("plist").child("dict");
  for (pugi::xml_node key = root.child("key"); key; key = key.next_sibling("key")) {
    const pugi::xml_node value = key.next_sibling();
    if (std::string(key.text().get()) == "texture") out.texture = value.text().get();
    if (std::string(key.text().get()) != "frames") continue;
    for (pugi::xml_node name = value.child("key"); name; name = name.next_sibling("key")) {
      SDL_Rect r{-1, -1, -1, -1};
      const pugi::xml_node dict = name.next_sibling();
      for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        const std::string field = k.text().get();
        const int v = k.next_sibling().text().as_int(-1);
        if (field == "x") r.x = v;
        if (field == "y") r.y = v;
        if (field == "w") r.w = v;
        if (field == "h") r.h = v;
      }
      out.frames[name.text().get()] = r;
    }
  }
  if (out.texture.empty() || out.frames.empty()) {
    why = "no texture or no frames";
    return false;
  }
  return true;
}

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
    s.last = pcm[0][n - 1];
  }
  ov_clear(&vf);
  s.ok = firstSeen;
  return s;
}

// Checks one file by its kind; returns "" when it is fine.
std::string checkFile(const std::string& path, const assetgen::ManifestEntry* entry) {
  const std::string file = resDir() + "/" + path;
  if (!std::filesystem::exists(file)) return "missing";
  if (endsWith(path, ".png") || endsWith(path, ".jpg")) {
    const Picture p = loadPicture(file);
    if (!p.ok) return std::string("does not decode: ") + IMG_GetError();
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
    TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
    if (!font) return "does not open as a font";
    TTF_CloseFont(font);
    return "";
  }
  return "has no known format";
}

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

TEST(AssetSource, PatternWithoutDeclaredRangeIsReported) {
  std::vector<std::string> problems;
  assetcheck::expandLiterals({{"Game/unknown_%d.png", "y.cpp:7"}}, manifest(), problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("y.cpp:7"), std::string::npos);
}

TEST_F(AssetFolder, EveryAssetTheGameNamesExistsAndDecodes) {
  std::map<std::string, const assetgen::ManifestEntry*> wanted;
  for (const auto& f : manifest().files()) wanted[f.path] = f.entry;
  for (const auto* sheet : manifest().sheets()) wanted[assetgen::frameListPath(sheet->path)] = nullptr;
  std::vector<std::string> problems;
  const auto literals = assetcheck::scanSourceTree(std::string(STARFOLD_SOURCE_DIR) + "/src/game");
  for (const auto& p : assetcheck::expandLiterals(literals, manifest(), problems)) wanted.emplace(p, nullptr);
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
    for (const auto& name : assetgen::frameNames(sheet->params.at("anim"), frames)) {
      const auto it = list.frames.find(name);
      ASSERT_NE(it, list.frames.end()) << sheet->path << " lacks frame " << name;
      const SDL_Rect r = it->second;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= pic.w && r.y + r.h <= pic.h)
          << name << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " outside " << pic.w << "x" << pic.h;
    }
  }
}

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
  EXPECT_EQ(sounds, 18);
}

TEST_F(AssetFolder, DistinctEffectsSoundDifferent) {
  // Two effects of equal length and peak would most likely be one recipe used twice.
  std::set<std::pair<long, long>> seen;
  for (const auto& f : manifest().files()) {
    if (f.entry->kind != "sound") continue;
    const Sound s = decodeOgg(resDir() + "/" + f.path);
    ASSERT_TRUE(s.ok) << f.path;
    const auto key = std::make_pair(std::lround(s.seconds * 1000), std::lround(s.peak * 1000));
    EXPECT_TRUE(seen.insert(key).second) << f.path << " looks like another effect";
  }
}
