#pragma once
// Rendering tests on the headless SDL platform: a fresh director and running scene, a temporary
// resource folder (with the shipped font copied in) and helpers to write test pictures, draw
// a frame and read its pixels in design coordinates.

#include <memory>
#include <string>

#include "common/data_temp_dir.h"
#include "common/engine_fixture.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/types.h"
#include "engine/render/image.h"

namespace sf::testing {

// Plain colours the pictures and frames of the rendering tests are made of.
inline const Color4B kBlack(0, 0, 0, 255);
inline const Color4B kWhite(255, 255, 255, 255);
inline const Color4B kRed(255, 0, 0, 255);
inline const Color4B kGreen(0, 255, 0, 255);
inline const Color4B kBlue(0, 0, 255, 255);

// A w x h picture of one colour.
Image solidImage(int width, int height, const Color4B& colour);
// Fills the rectangle [x, x + w) x [y, y + h) (picture pixels, top-left origin).
void fillRect(Image& image, int x, int y, int w, int h, const Color4B& colour);

class RenderTest : public EngineTest {
public:
    // The pixel under a design point (origin lower left) of a frame.
    static Color4B pixelAt(const Image& frame, float x, float y);

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the picture as a PNG resource ("Test/red.png") and returns its name.
    std::string writePng(const std::string& name, const Image& image);
    // Writes a text resource.
    std::string writeText(const std::string& name, const std::string& text);
    // Draws the running scene once and returns the frame.
    Image drawFrame();

    std::unique_ptr<sftest::TempDir> resources;
    std::unique_ptr<SdlHeadlessPlatform> platform;
};

// Writes the platform's last frame as shots/NAME in the build folder for a person to look at,
// making the folders; a failure to write fails the test. Returns the file's path.
std::string saveShot(SdlHeadlessPlatform& platform, const std::string& name);

// Readable failure messages for colours.
std::string describe(const Color4B& c);
// Every channel within tolerance.
bool near(const Color4B& a, const Color4B& b, int tolerance = 8);

}  // namespace sf::testing
