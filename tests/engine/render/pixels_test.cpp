// Small scenes with known pictures, drawn headless and checked by sampling pixels.

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "common/render_fixture.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/progress_timer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/core/platform.h"
#include "engine/render/quad.h"

namespace sf::testing {
namespace {

// A probe point and its wanted colour, in design units with y counted up from the bottom of the
// 480 x 800 screen.
struct Sample {
    float x;
    float y;
    Color4B expected;
};

// Uses EXPECT, so a wrong picture reports each bad point and not just the first.
void expectSamples(const Image& frame, const std::vector<Sample>& samples, const std::string& what) {
    for (const Sample& s : samples) {
        const Color4B actual = RenderTest::pixelAt(frame, s.x, s.y);
        EXPECT_TRUE(near(actual, s.expected))
            << what << " at (" << s.x << ", " << s.y << "): expected " << describe(s.expected) << ", got "
            << describe(actual);
    }
}

using Pixels = RenderTest;

// Half-unit offsets land on pixel centres: x 39.5 is the last column before the layer and 40.5 its
// first, so an edge that is off by one pixel fails. The layer's position is its lower left corner
// here.
TEST_F(Pixels, ColourLayerFillsItsRectangleOnly) {
    LayerColor* layer = LayerColor::create(kRed, 100.0f, 50.0f);
    layer->setPosition(40.0f, 60.0f);
    scene->addChild(layer);
    const Image frame = drawFrame();
    ASSERT_EQ(frame.width, 480);
    ASSERT_EQ(frame.height, 800);
    // Inputs: corners just inside and just outside the rectangle 40..140 x 60..110.
    expectSamples(frame,
                  {{40.5f, 60.5f, kRed},
                   {139.5f, 109.5f, kRed},
                   {90.0f, 85.0f, kRed},
                   {39.5f, 85.0f, kBlack},
                   {140.5f, 85.0f, kBlack},
                   {90.0f, 59.5f, kBlack},
                   {90.0f, 110.5f, kBlack}},
                  "layer");
}

// Draws the same two-coloured picture with one transform per table row and samples where the
// halves should fall. Unturned and centred it covers 180..220 x 390..410, so (185, 400) is red,
// (215, 400) blue and (200, 412) already outside.
TEST_F(Pixels, SpriteHonoursAnchorRotationAndScale) {
    // A 40 x 20 picture: left half red, right half blue, so orientation shows.
    Image picture = solidImage(40, 20, kRed);
    fillRect(picture, 20, 0, 20, 20, kBlue);
    const std::string file = writePng("Test/halves.png", picture);

    struct Case {
        const char* name;
        Vec2 anchor;
        float rotation;
        Vec2 scale;
        std::vector<Sample> samples;
    };
    // Inputs: a sprite at (200, 400). Expected: where its red and blue halves land.
    const std::vector<Case> cases = {
        {"plain, anchor at the centre", {0.5f, 0.5f}, 0.0f, {1.0f, 1.0f},
         {{185.0f, 400.0f, kRed}, {215.0f, 400.0f, kBlue}, {222.0f, 400.0f, kBlack}, {200.0f, 412.0f, kBlack}}},
        {"anchor at the lower left", {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f},
         {{205.0f, 410.0f, kRed}, {235.0f, 410.0f, kBlue}, {195.0f, 410.0f, kBlack}}},
        // Clockwise by 90: the picture's +x runs down the screen.
        {"turned 90 degrees about its corner", {0.0f, 0.0f}, 90.0f, {1.0f, 1.0f},
         {{210.0f, 390.0f, kRed}, {210.0f, 370.0f, kBlue}, {190.0f, 390.0f, kBlack}, {210.0f, 405.0f, kBlack}}},
        // Not a right angle: the triangle path.
        {"turned 45 degrees about its centre", {0.5f, 0.5f}, 45.0f, {1.0f, 1.0f},
         {{192.9f, 407.1f, kRed}, {207.1f, 392.9f, kBlue}, {214.0f, 414.0f, kBlack}}},
        {"turned 270 degrees about its corner", {0.0f, 0.0f}, 270.0f, {1.0f, 1.0f},
         {{190.0f, 410.0f, kRed}, {190.0f, 430.0f, kBlue}, {210.0f, 410.0f, kBlack}}},
        {"turned 180 degrees about its centre", {0.5f, 0.5f}, 180.0f, {1.0f, 1.0f},
         {{185.0f, 400.0f, kBlue}, {215.0f, 400.0f, kRed}}},
        {"mirrored by a negative x scale", {0.5f, 0.5f}, 0.0f, {-1.0f, 1.0f},
         {{185.0f, 400.0f, kBlue}, {215.0f, 400.0f, kRed}}},
        {"scaled 2 x 0.5", {0.5f, 0.5f}, 0.0f, {2.0f, 0.5f},
         {{165.0f, 400.0f, kRed}, {235.0f, 400.0f, kBlue}, {200.0f, 407.0f, kBlack}, {237.0f, 400.0f, kBlue}}},
    };
    for (const Case& c : cases) {
        // The previous row's sprite sits at the same spot and would cover points that should be
        // black.
        scene->removeAllChildren();
        Sprite* sprite = Sprite::create(file);
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(200.0f, 400.0f);
        // The turn is about the anchor, which stays at (200, 400). At 90 degrees from the lower
        // left corner the picture's width runs down from y 400 to 360 and its height right from x
        // 200 to 220, so red fills y 380..400 and blue y 360..380.
        sprite->setRotation(c.rotation);
        // Scaling is about the anchor as well: 2 x 0.5 gives an 80 x 10 picture covering 160..240
        // x 395..405, so x 237 is now blue while y 407 is bare.
        sprite->setScale(c.scale.x, c.scale.y);
        scene->addChild(sprite);
        expectSamples(drawFrame(), c.samples, c.name);
    }
}

// A white child over the black background shows its effective opacity directly as a grey level:
// with cascading 255 * 128 / 255 = 128, without it the child stays at 255.
TEST_F(Pixels, OpacityCascadesOnlyWhereTheParentSaysSo) {
    struct Case {
        bool cascade;
        std::uint8_t expected;
    };
    // Inputs: a parent at opacity 128 over a white child layer. Expected: the child's grey level.
    for (const Case c : {Case{true, 128}, Case{false, 255}}) {
        scene->removeAllChildren();
        Node* parent = Node::create();
        parent->setOpacity(128);
        parent->setCascadeOpacityEnabled(c.cascade);
        LayerColor* child = LayerColor::create(kWhite, 50.0f, 50.0f);
        child->setPosition(100.0f, 100.0f);
        parent->addChild(child);
        scene->addChild(parent);
        const Color4B actual = pixelAt(drawFrame(), 125.0f, 125.0f);
        EXPECT_TRUE(near(actual, Color4B(c.expected, c.expected, c.expected, 255), 2))
            << "cascade " << c.cascade << ": got " << describe(actual);
    }
}

// Tinting multiplies channel by channel, so white under a (255, 0, 0) parent comes out pure red.
// The child stays at the origin and covers 0..50 both ways.
TEST_F(Pixels, ColourTintCascadesToChildren) {
    Node* parent = Node::create();
    parent->setColor(Color3B(255, 0, 0));
    parent->setCascadeColorEnabled(true);
    LayerColor* child = LayerColor::create(kWhite, 50.0f, 50.0f);
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 25.0f, 25.0f), kRed));
}

// The squares span 100..200, 150..250 and 125..175 on both axes, so (130, 130) is covered by red
// and blue, (190, 190) by red and green, and (240, 240) by green alone.
TEST_F(Pixels, DrawOrderIsZThenArrival) {
    // Three overlapping squares: first (z 0) red, second (z -1) green, third (z 0) blue.
    LayerColor* first = LayerColor::create(kRed, 100.0f, 100.0f);
    LayerColor* second = LayerColor::create(kGreen, 100.0f, 100.0f);
    LayerColor* third = LayerColor::create(kBlue, 50.0f, 50.0f);
    first->setPosition(100.0f, 100.0f);
    second->setPosition(150.0f, 150.0f);
    third->setPosition(125.0f, 125.0f);
    scene->addChild(first, 0);
    scene->addChild(second, -1);
    scene->addChild(third, 0);
    Image frame = drawFrame();
    expectSamples(frame,
                  {{130.0f, 130.0f, kBlue},    // third arrived after first at the same z
                   {190.0f, 190.0f, kRed},     // first is above second (higher z)
                   {240.0f, 240.0f, kGreen}},  // only second covers this point
                  "before reordering");
    // Changing z on a node already in the scene must reorder its siblings by the next frame.
    first->setLocalZOrder(5);
    frame = drawFrame();
    expectSamples(frame, {{130.0f, 130.0f, kRed}}, "first raised to z 5");
}

// Measures the extent of the lit pixels and compares it with the box the label reports, so layout
// and drawing have to agree on size and place.
TEST_F(Pixels, LabelInkLiesInsideItsBoundingBox) {
    Label* label = Label::createWithSystemFont("Starfold 123", "Arial", 24.0f);
    label->setPosition(240.0f, 400.0f);
    scene->addChild(label);
    const Rect box = label->getBoundingBox();
    ASSERT_GT(box.size.width, 100.0f);
    ASSERT_GT(box.size.height, 20.0f);
    EXPECT_LT(box.size.height, 40.0f);
    // Centred on its position by default.
    EXPECT_NEAR(box.getMidX(), 240.0f, 0.5f);
    EXPECT_NEAR(box.getMidY(), 400.0f, 0.5f);

    const Image frame = drawFrame();
    // The extents start inverted, so the first lit pixel sets all four and an empty frame leaves
    // maxX at -1.
    int minX = frame.width;
    int maxX = -1;
    int minY = frame.height;
    int maxY = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.pixel(x, y)[0] > 64) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                // Image rows count down from the top while the box counts up from the bottom: in
                // an 800 high frame row 399 becomes y 400.
                minY = std::min(minY, frame.height - 1 - y);
                maxY = std::max(maxY, frame.height - 1 - y);
            }
        }
    }
    ASSERT_GE(maxX, 0) << "the label drew nothing";
    EXPECT_GE(minX, box.getMinX() - 1.0f);
    EXPECT_LE(maxX, box.getMaxX() + 1.0f);
    EXPECT_GE(minY, box.getMinY() - 1.0f);
    EXPECT_LE(maxY, box.getMaxY() + 1.0f);
    // The ink spans most of the box: the box is the text's, not a guess.
    EXPECT_GT(maxX - minX, box.size.width * 0.85f);
}

TEST_F(Pixels, LabelTextColourAndOutline) {
    Label* label = Label::createWithSystemFont("I", "Microsoft Yahei", 60.0f);
    label->setTextColor(Color4B(0, 255, 0, 255));
    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    label->setPosition(240.0f, 400.0f);
    scene->addChild(label);
    const Image frame = drawFrame();
    // The stem of the I is green; just beside it, the rim is red.
    const Color4B centre = pixelAt(frame, 240.0f, 400.0f);
    EXPECT_TRUE(near(centre, kGreen, 30)) << describe(centre);
    bool rimFound = false;
    // The stem's width depends on the font, so the search steps right across 20 columns and
    // accepts red in any of them.
    for (float x = 240.0f; x < 260.0f; x += 1.0f) {
        if (near(pixelAt(frame, x, 400.0f), kRed, 40)) {
            rimFound = true;
        }
    }
    EXPECT_TRUE(rimFound);
}

TEST_F(Pixels, LargeOutputKeepsTheLetterboxAndTheTextSize) {
    // A 960 x 1000 output: the design area at 1.25 with bars left and right.
    PlatformConfig config;
    // The scale is the smaller of 960 / 480 = 2 and 1000 / 800 = 1.25. The area is then 600 wide,
    // which leaves (960 - 600) / 2 = 180 for each bar.
    config.width = 960;
    config.height = 1000;
    SdlHeadlessPlatform large(config);
    ASSERT_TRUE(large.ok());
    director->setPlatform(&large);
    ASSERT_FLOAT_EQ(large.getRenderer()->contentScale(), 1.25f);
    LayerColor* layer = LayerColor::create(kRed, 480.0f, 800.0f);
    // Red behind white text leaves the green channel to the glyphs alone, which the ink count
    // below depends on.
    scene->addChild(layer, -1);
    Label* label = Label::createWithSystemFont("Wg", "Arial", 40.0f);
    label->setPosition(240.0f, 400.0f);
    scene->addChild(label);
    const Size size = label->getContentSize();
    director->drawScene();
    const Image frame = *large.lastFrame();
    // The reference frame below must come from the 480 x 800 platform, and the director must not
    // keep pointing at large once it goes out of scope.
    director->setPlatform(platform.get());
    ASSERT_EQ(frame.width, 960);
    // The area spans x 180..780 of the output.
    auto at = [&frame](int x, int y) {
        const std::uint8_t* p = frame.pixel(x, y);
        return Color4B(p[0], p[1], p[2], 255);
    };
    EXPECT_TRUE(near(at(170, 500), kBlack));
    EXPECT_TRUE(near(at(190, 500), kRed));
    EXPECT_TRUE(near(at(790, 500), kBlack));
    // Text keeps its design size on the larger output: same layout, ink area 1.25² larger.
    EXPECT_EQ(label->getContentSize(), size) << "the layout stays in design units";
    // Maps the label's design box to output pixels: x is shifted by the 180 wide bar and y is
    // turned over, since rows count from the top. The centre (240, 400) becomes (480, 500).
    const int x0 = static_cast<int>(180 + (240 - size.width / 2) * 1.25f);
    const int x1 = static_cast<int>(180 + (240 + size.width / 2) * 1.25f);
    const int y0 = static_cast<int>(1000 - (400 + size.height / 2) * 1.25f);
    const int y1 = static_cast<int>(1000 - (400 - size.height / 2) * 1.25f);
    int inkPixels = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (at(x, y).g > 128) {
                ++inkPixels;
            }
        }
    }
    Label* reference = Label::createWithSystemFont("Wg", "Arial", 40.0f);
    reference->setPosition(240.0f, 400.0f);
    scene->removeAllChildren();
    scene->addChild(reference);
    const Image small = drawFrame();
    int smallInk = 0;
    for (std::size_t i = 0; i < small.rgba.size(); i += 4) {
        if (small.rgba[i + 1] > 128) {
            ++smallInk;
        }
    }
    // The expected ratio is 1.25 * 1.25 = 1.5625. Text left at its small size would give about 1
    // and text scaled twice about 2.44, both outside the tolerance.
    EXPECT_NEAR(static_cast<double>(inkPixels) / smallInk, 1.5625, 0.25);
}

// Draws a flat square through the renderer with a clip rectangle set around it.
class ClippedSquare : public Node {
public:
    // Hands the node over autoreleased, so the caller adds it to a parent and does not delete it.
    static ClippedSquare* create() {
        auto* node = new ClippedSquare();
        node->init();
        node->autorelease();
        return node;
    }
    // Sets, uses and clears the clip within one call. Left set, it would go on applying to later
    // draws, and the renderer was given the address of a local.
    void draw(Renderer& renderer, const AffineTransform& world) override {
        // Covers 120..160 on both axes, inside the 100..200 square. Unlike the quad, it is not
        // passed through world.
        const ClipRect clip{120.0f, 120.0f, 40.0f, 40.0f};
        renderer.setClip(&clip);
        Vertex quad[4];
        makeQuad(quad, world, Rect(100.0f, 100.0f, 100.0f, 100.0f), UvRect{}, kGreen);
        renderer.drawQuad(nullptr, quad, BlendMode::Normal);
        renderer.setClip(nullptr);
    }
};

TEST_F(Pixels, DumpNamesThePartOfThePictureASpriteShows) {
    // The rectangle picks a 20 x 10 part from a 40 x 20 sheet. The sprite is not added to the
    // scene, as the dump reads its state without a frame.
    Sprite* part = Sprite::create(writePng("Test/sheet.png", solidImage(40, 20, Color4B(255, 0, 0, 255))),
                                  Rect(20.0f, 0.0f, 20.0f, 10.0f));
    part->setFlippedX(true);
    nlohmann::json out;
    part->describe(out);
    EXPECT_EQ(out["textureRect"], nlohmann::json({20.0, 0.0, 20.0, 10.0}));
    EXPECT_EQ(out["flipX"], true);
    // An unset flip is left out of the dump instead of being written as false.
    EXPECT_FALSE(out.contains("flipY"));
}

TEST_F(Pixels, ClipKeepsDrawingInsideItsRectangle) {
    // Both black points lie on the square but off the clip: (110, 140) is left of x 120 and (140,
    // 170) above y 160.
    scene->addChild(ClippedSquare::create());
    expectSamples(drawFrame(), {{140.0f, 140.0f, kGreen}, {110.0f, 140.0f, kBlack}, {140.0f, 170.0f, kBlack}},
                  "clipped square");
}

TEST_F(Pixels, ProgressTimerShowsTheFilledPart) {
    const std::string file = writePng("Test/white.png", solidImage(100, 100, kWhite));
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        float percentage;
        std::vector<Sample> samples;
    };
    // Inputs: a 100 x 100 white picture centred at (240, 400). Expected: lit and dark points.
    const std::vector<Case> cases = {
        {"radial 25%: the quarter from twelve to three o'clock", ProgressTimer::Type::RADIAL, 25.0f,
         {{265.0f, 425.0f, kWhite}, {241.0f, 445.0f, kWhite}, {285.0f, 401.0f, kWhite},
          {215.0f, 425.0f, kBlack}, {265.0f, 375.0f, kBlack}, {215.0f, 375.0f, kBlack}}},
        {"radial 62.5%: up to half past seven", ProgressTimer::Type::RADIAL, 62.5f,
         {{265.0f, 375.0f, kWhite}, {230.0f, 360.0f, kWhite}, {200.0f, 395.0f, kBlack}, {215.0f, 425.0f, kBlack}}},
        {"bar 40% from the left", ProgressTimer::Type::BAR, 40.0f,
         {{195.0f, 400.0f, kWhite}, {229.0f, 440.0f, kWhite}, {231.0f, 400.0f, kBlack}, {285.0f, 400.0f, kBlack}}},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(file));
        ASSERT_NE(timer, nullptr);
        timer->setType(c.type);
        // The midpoint puts the bar's fixed end at the left edge and the change rate lets only the
        // width grow. The picture starts at x 190, so 40% of 100 ends at 230: 229 is lit and 231
        // dark.
        if (c.type == ProgressTimer::Type::BAR) {
            timer->setMidpoint(Vec2(0.0f, 0.5f));
            timer->setBarChangeRate(Vec2(1.0f, 0.0f));
        }
        // Radial fill runs clockwise from twelve, so 62.5% is 225 degrees. The point (230, 360)
        // lies at about 194 degrees and is lit, (200, 395) at about 263 and is dark.
        timer->setPercentage(c.percentage);
        timer->setPosition(240.0f, 400.0f);
        scene->addChild(timer);
        expectSamples(drawFrame(), c.samples, c.name);
    }
}

TEST_F(Pixels, RenderTextureSnapshotIsStoredUpsideDownAndShownUpright) {
    // The screen: red on the bottom half, nothing on top.
    LayerColor* bottom = LayerColor::create(kRed, 480.0f, 400.0f);
    scene->addChild(bottom);
    RenderTexture* snapshot = RenderTexture::create(480, 800);
    ASSERT_TRUE(snapshot->capture(scene));

    scene->removeAllChildren();
    // Drawn the way the pause screen does it: a sprite of the texture, flipped vertically.
    Sprite* still = Sprite::createWithTexture(snapshot->getTexture());
    // The stored rows are upside down, so without the flip the red half would appear at the top,
    // at y 600.
    still->setFlippedY(true);
    still->setPosition(240.0f, 400.0f);
    scene->addChild(still);
    expectSamples(drawFrame(), {{240.0f, 200.0f, kRed}, {240.0f, 600.0f, kBlack}}, "flipped texture sprite");

    scene->removeAllChildren();
    // The node's own sprite already shows the picture upright, so no flip is set here.
    scene->addChild(snapshot);
    expectSamples(drawFrame(), {{240.0f, 200.0f, kRed}, {240.0f, 600.0f, kBlack}}, "the render texture's own sprite");
}

}  // namespace
}  // namespace sf::testing
