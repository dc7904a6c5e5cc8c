// One scene with every kind of drawing node, written as build/<preset>/shots/render_showcase.png
// for a person to look at, and checked at a few points that must hold whatever the art.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/render_fixture.h"
#include "engine/render/render.h"

namespace sf::testing {
namespace {

using Showcase = RenderTest;

// Builds one scene from generated pictures, runs it until the particle burst is under way, saves
// the frame and then probes a few points whose colour is known.
TEST_F(Showcase, EveryNodeKindDrawsInOneFrame) {
    // A round "star" picture with a soft edge.
    Image star = solidImage(48, 48, Color4B(0, 0, 0, 0));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // Squared distance from the centre (24, 24). Radius 22 leaves a transparent margin,
            // and the green value below is at most 90 + 47 * 3 = 231, so it fits a byte.
            const int d = (x - 24) * (x - 24) + (y - 24) * (y - 24);
            if (d < 22 * 22) {
                fillRect(star, x, y, 1, 1, Color4B(255, static_cast<std::uint8_t>(90 + y * 3), 60, 255));
            }
        }
    }
    const std::string starFile = writePng("Star/star.png", star);
    Image digits = solidImage(160, 24, Color4B(0, 0, 0, 0));
    // Cells are 16 wide: digit 0 gets 2 rows at the bottom, digit 9 gets 20 rows starting at row 4
    // of 24.
    for (int i = 0; i < 10; ++i) {
        // Each digit cell: a bar whose height grows with the digit, so the picture reads.
        fillRect(digits, i * 16 + 3, 24 - (i + 1) * 2, 10, (i + 1) * 2, Color4B(255, 230, 80, 255));
    }
    const std::string digitFile = writePng("fonts/digits.png", digits);
    const std::string bar = writePng("Game/bar.png", solidImage(300, 24, Color4B(90, 200, 255, 255)));
    const std::string button = writePng("Game/button.png", solidImage(160, 56, Color4B(120, 80, 200, 255)));
    const std::string pressed = writePng("Game/button_p.png", solidImage(160, 56, Color4B(60, 40, 100, 255)));

    scene->addChild(LayerColor::create(Color4B(30, 40, 70, 255)), -10);
    // The last star, i = 8, ends at x 440 with scale 1.0 and opacity 252, which still fits a byte.
    for (int i = 0; i < 9; ++i) {
        Sprite* s = Sprite::create(starFile);
        s->setPosition(40.0f + 50.0f * static_cast<float>(i), 700.0f);
        s->setRotation(10.0f * static_cast<float>(i));
        s->setScale(0.6f + 0.05f * static_cast<float>(i));
        s->setOpacity(static_cast<std::uint8_t>(100 + 19 * i));
        scene->addChild(s);
    }
    Label* title = Label::createWithSystemFont("Starfold", "Arial", 48.0f);
    title->enableOutline(Color4B(92, 103, 175, 255), 2);
    title->setPosition(240.0f, 600.0f);
    scene->addChild(title);
    Label* body = Label::createWithSystemFont("Tap two or more\nstars of one colour", "Microsoft Yahei", 22.0f,
                                              Size(), TextHAlignment::CENTER);
    body->setTextColor(Color4B(255, 255, 160, 255));
    body->setPosition(240.0f, 520.0f);
    scene->addChild(body);
    // The picture is cut into 16 x 24 cells starting at '0', so '3' shows the cell at x 48.
    LabelAtlas* score = LabelAtlas::create("0123456789", digitFile, 16, 24, '0');
    score->setAnchorPoint(Vec2(0.5f, 0.5f));
    score->setPosition(240.0f, 450.0f);
    scene->addChild(score);

    ProgressTimer* loading = ProgressTimer::create(Sprite::create(bar));
    loading->setType(ProgressTimer::Type::BAR);
    loading->setMidpoint(Vec2(0.0f, 0.5f));
    loading->setBarChangeRate(Vec2(1.0f, 0.0f));
    // The bar spans x 90..390, so 70% of 300 fills it up to x 300. The probes at 100 and 380 fall
    // on either side.
    loading->setPercentage(70.0f);
    loading->setPosition(240.0f, 390.0f);
    scene->addChild(loading);
    // No type is set, so the quarter checked below depends on the timer being radial by default.
    ProgressTimer* clock = ProgressTimer::create(Sprite::create(starFile));
    clock->setPercentage(25.0f);
    clock->setScale(2.0f);
    clock->setPosition(120.0f, 290.0f);
    scene->addChild(clock);

    MenuItemImage* play = MenuItemImage::create(button, pressed);
    play->addChild(Label::createWithSystemFont("Play", "Arial Bold", 26.0f));
    // Child positions count from the button's lower left corner, so (80, 28) is the middle of the
    // 160 x 56 picture. The last child is the label just added.
    play->getChildren().back()->setPosition(80.0f, 28.0f);
    // The null ends the variable argument list.
    Menu* menu = Menu::create(play, nullptr);
    menu->setPosition(320.0f, 290.0f);
    scene->addChild(menu);

    ParticleExplosion* burst = ParticleExplosion::createWithTotalParticles(60);
    burst->setTexture(starFile);
    burst->setStartColor(Color4F(0.99f, 0.31f, 0.49f, 1.0f));
    burst->setEndColor(Color4F(0.99f, 0.31f, 0.49f, 1.0f));
    burst->setStartColorVar(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    burst->setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    burst->setStartSize(25.0f);
    burst->setSpeed(400.0f);
    burst->setSpeedVar(10.0f);
    burst->setLife(0.4f);
    burst->setLifeVar(0.0f);
    burst->setGravity(Vec2(0.0f, -300.0f));
    burst->setPosition(240.0f, 130.0f);
    scene->addChild(burst, 1000);
    // Gives the burst time to fly apart before the frame that is saved.
    frames(12);

    const Image frame = drawFrame();
    const std::filesystem::path shots = std::filesystem::path(STARFOLD_BINARY_DIR) / "shots";
    std::string error;
    // Saved before the probes, so the picture is there to look at even when one of them fails.
    ASSERT_TRUE(platform->saveScreenshot((shots / "render_showcase.png").string(), error)) << error;

    // Background, the bar's filled and empty parts, and the radial clock's quarter.
    EXPECT_TRUE(near(pixelAt(frame, 5.0f, 5.0f), Color4B(30, 40, 70, 255)));
    EXPECT_TRUE(near(pixelAt(frame, 100.0f, 390.0f), Color4B(90, 200, 255, 255)));
    EXPECT_TRUE(near(pixelAt(frame, 380.0f, 390.0f), Color4B(30, 40, 70, 255)));
    // The two clock probes sit 15 right and 15 left of its centre, both 15 above it. The first is
    // in the lit quarter, whose shaded art only has to differ from the background; the second is
    // in the dark part.
    EXPECT_FALSE(near(pixelAt(frame, 135.0f, 305.0f), Color4B(30, 40, 70, 255)));
    EXPECT_TRUE(near(pixelAt(frame, 105.0f, 305.0f), Color4B(30, 40, 70, 255)));
}

}  // namespace
}  // namespace sf::testing
