/*
 * Gives each rendering test empty caches, a resource folder of its own and a headless platform,
 * then lets it write pictures, draw a frame and read single pixels back. The write helpers put
 * their files under the same temporary folder that SetUp makes the resource root, so the names
 * they return work as resource paths. The texture, frame and animation caches and the
 * missing-asset count are shared by the whole process, which is why both SetUp and TearDown clear
 * them.
 */
#include "common/render_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl_media.h"
#include "engine/io/file_utils.h"
#include "engine/render/animation.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace sf::testing {

namespace {
// Joined directly to a file name in SetUp, so the trailing slash is needed.
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

Image solidImage(int width, int height, const Color4B& colour) {
    Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so the product is computed as size_t rather than int. Four bytes a
    // pixel: a 2 x 3 picture takes 24.
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    fillRect(image, 0, 0, width, height, colour);
    return image;
}

void fillRect(Image& image, int x, int y, int w, int h, const Color4B& colour) {
    // The rectangle is not clipped here, so callers keep it inside the picture. With x = 2 and w =
    // 3 columns 2, 3 and 4 are filled; a zero or negative size fills nothing.
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            std::uint8_t* p = image.pixel(col, row);
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = colour.a;
        }
    }
}

void RenderTest::SetUp() {
    EngineTest::SetUp();
    resources = std::make_unique<sftest::TempDir>("render");
    std::filesystem::create_directories(resources->path() / "fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        // Without copy options copy_file throws when the font is missing, which fails the test
        // during set-up.
        std::filesystem::copy_file(std::string(kSystemFontDir) + font, resources->path() / "fonts" / font);
    }
    FileUtils::setResourceRoot(resources->path().string());
    TextureCache::getInstance().removeAllTextures();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    AnimationCache::getInstance().removeAll();
    MissingAssets::reset();
    platform = std::make_unique<SdlHeadlessPlatform>();
    // A failure returns from SetUp here, so the director is not given a platform that did not
    // start; gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(platform->ok());
    director->setPlatform(platform.get());
}

void RenderTest::TearDown() {
    EngineTest::TearDown();
    // The director holds a raw pointer to the platform the fixture owns, so it is detached before
    // the platform is destroyed.
    director->setPlatform(nullptr);
    platform.reset();
    TextureCache::getInstance().setMainThreadDecodeBudget(0.0);
    TextureCache::getInstance().removeAllTextures();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    AnimationCache::getInstance().removeAll();
    MissingAssets::reset();
    FileUtils::setResourceRoot("");
    resources.reset();
}

std::string RenderTest::writePng(const std::string& name, const Image& image) {
    const std::filesystem::path full = resources->path() / name;
    // The name may contain folders: "Test/red.png" needs "Test" to exist before the file is
    // written.
    std::filesystem::create_directories(full.parent_path());
    EXPECT_TRUE(imageCodec()->writePng(full.string(), image)) << name;
    return name;
}

std::string RenderTest::writeText(const std::string& name, const std::string& text) {
    const std::filesystem::path full = resources->path() / name;
    std::filesystem::create_directories(full.parent_path());
    sftest::writeAll(full.string(), text);
    return name;
}

Image RenderTest::drawFrame() {
    director->drawScene();
    std::optional<Image> frame = platform->lastFrame();
    EXPECT_TRUE(frame.has_value());
    // EXPECT_TRUE records the failure but carries on, so a missing frame must not be dereferenced.
    return frame ? *frame : Image{};
}

Color4B RenderTest::pixelAt(const Image& frame, float x, float y) {
    const int px = static_cast<int>(x);
    // Frame rows run from the top and y from the bottom: in a frame 100 high, y = 0 reads row 99
    // and y = 99 reads row 0. Nothing is scaled, so one design unit has to be one frame pixel.
    const int py = frame.height - 1 - static_cast<int>(y);
    if (px < 0 || py < 0 || px >= frame.width || py >= frame.height) {
        return Color4B(0, 0, 0, 0);
    }
    const std::uint8_t* p = frame.pixel(px, py);
    return Color4B(p[0], p[1], p[2], p[3]);
}

std::string describe(const Color4B& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Compares red, green and blue; with a tolerance of 8, 247 matches 255 and 246 does not.
bool near(const Color4B& a, const Color4B& b, int tolerance) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

std::string saveShot(SdlHeadlessPlatform& platform, const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(STARFOLD_BINARY_DIR) / "shots" / name;
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    // A failed write marks the test as failed, yet the path is still returned.
    EXPECT_TRUE(platform.saveScreenshot(path.string(), error)) << error;
    return path.string();
}

}  // namespace sf::testing
