// The generator as the build runs it: the same inputs give the same bytes whatever the thread
// count, and bad inputs stop it with a clear message instead of a partial folder.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kTool = std::string(STARFOLD_BINARY_DIR) + "/tools/assetgen/assetgen";
const std::string kArt = std::string(STARFOLD_SOURCE_DIR) + "/assets/art";

// One of each way a file is made.
const char* kSmallManifest =
    "fonts/n.png     44x12 digits cell=4x12 first=0 count=11 | digits\n"
    "P/panel.png     60x40 panel style=popup header=12 | panel\n"
    "P/b_%d.png      40x20 button text=OK state=\"normal|click|disable\" range=0..2 | button states\n"
    "Star/s%d.png    24x24 star colour=3 range=0..2 | pieces\n"
    "A/fx.png        60x20 sheet anim=fx_ frames=3 cell=20x20 fx=sparkle | sheet\n"
    "M/beep.ogg      0.1s  sound recipe=button | effect\n"
    "fonts/f.ttf     -     copy from=DejaVuSans.ttf | font\n";

struct ToolRun {
  int status = 0;
  std::string errors;
};

ToolRun runTool(const fs::path& manifest, const fs::path& out, int jobs) {
  const fs::path err = out.string() + ".stderr";
  const std::string cmd = "\"" + kTool + "\" --manifest \"" + manifest.string() + "\" --style \"" + kArt +
                          "/style.ini\" --fonts /usr/share/fonts/truetype/dejavu --out \"" + out.string() +
                          "\" --jobs " + std::to_string(jobs) + " > /dev/null 2> \"" + err.string() + "\"";
  ToolRun r;
  r.status = std::system(cmd.c_str());
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  r.errors = text.str();
  return r;
}

// Alpha of one pixel of a generated picture (0 when the file does not load).
int alphaAt(const fs::path& file, int x, int y) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return 0;
  const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  const int alpha = px[3];
  SDL_FreeSurface(s);
  return alpha;
}

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AssetgenRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two runs of the suite at once (two builds) out of each other's way.
    m_dir = fs::temp_directory_path() /
            ("assetgen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(m_dir / name) << text;
    return m_dir / name;
  }
  fs::path m_dir;
};

}  // namespace

TEST_F(AssetgenRun, SameInputsGiveTheSameBytesWithAnyThreadCount) {
  const fs::path manifest = write("m.txt", kSmallManifest);
  ASSERT_EQ(runTool(manifest, m_dir / "one", 1).status, 0);
  ASSERT_EQ(runTool(manifest, m_dir / "four", 4).status, 0);
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(m_dir / "one")) {
    if (!e.is_regular_file()) continue;
    ++files;
    const fs::path twin = m_dir / "four" / fs::relative(e.path(), m_dir / "one");
    ASSERT_TRUE(fs::exists(twin)) << twin;
    EXPECT_EQ(bytes(e.path()), bytes(twin)) << fs::relative(e.path(), m_dir / "one");
  }
  // 1 + 1 + 3 + 3 pictures, a sheet with its frame list, a sound and a font.
  EXPECT_EQ(files, 12);
  EXPECT_NE(bytes(m_dir / "one/A/fx.plist").find("<key>fx_3.png</key>"), std::string::npos);
}

TEST_F(AssetgenRun, PressedAndDisabledButtonsDifferFromTheNormalOne) {
  const fs::path manifest = write("m.txt", kSmallManifest);
  ASSERT_EQ(runTool(manifest, m_dir / "out", 2).status, 0);
  const std::string normal = bytes(m_dir / "out/P/b_0.png");
  EXPECT_NE(normal, bytes(m_dir / "out/P/b_1.png"));
  EXPECT_NE(normal, bytes(m_dir / "out/P/b_2.png"));
}

// Inputs: a manifest with one bad line. Expected: a failing exit and a message naming the cause.
TEST_F(AssetgenRun, BadInputsFailWithAMessage) {
  struct Case {
    const char* manifest;
    const char* expected;
  } cases[] = {
      {"a.png 10x10 nosuchkind | r\n", "unknown picture kind"},
      {"a.png 10x10 icon icon=nosuchicon | r\n", "unknown icon"},
      {"a.ogg 0.1s sound recipe=nosuch | r\n", "unknown sound recipe"},
      {"a.png 10x10 digits cell=4x12 count=11 | r\n", "does not match"},
      {"a.png 10x10 | r\n", "expected"},
  };
  for (const auto& c : cases) {
    const fs::path manifest = write("bad.txt", c.manifest);
    const ToolRun r = runTool(manifest, m_dir / "bad", 2);
    EXPECT_NE(r.status, 0) << c.manifest;
    EXPECT_NE(r.errors.find(c.expected), std::string::npos) << c.manifest << " gave: " << r.errors;
  }
}

// A plate that reaches past the screen's top keeps its upper rows clear, and a wide burst fills
// its picture's width so a long word fits inside it.
TEST_F(AssetgenRun, InsetPlatesAndWideBurstsFillTheRightArea) {
  const fs::path manifest = write("m.txt",
                                  "P/plain.png 60x30 panel style=plate tone=title | plain plate\n"
                                  "P/inset.png 60x30 panel style=plate tone=title inset_top=8 | inset plate\n"
                                  "B/wide.png 200x80 badge shape=burst tone=gold | wide burst\n");
  ASSERT_EQ(runTool(manifest, m_dir / "out", 2).status, 0);
  EXPECT_GT(alphaAt(m_dir / "out/P/plain.png", 30, 4), 200);
  EXPECT_LT(alphaAt(m_dir / "out/P/inset.png", 30, 4), 64);
  EXPECT_GT(alphaAt(m_dir / "out/P/inset.png", 30, 18), 200);
  EXPECT_GT(alphaAt(m_dir / "out/B/wide.png", 14, 40), 200);
  EXPECT_GT(alphaAt(m_dir / "out/B/wide.png", 186, 40), 200);
}
