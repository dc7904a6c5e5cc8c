// The headless platform's screenshots and the real window under a display (a private Xvfb when
// none is set): letterboxing, input through SDL's event queue, and screenshots of the window.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "common/render_fixture.h"
#include "common/render_xvfb.h"
#include "common/sdl_window.h"
#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_platform.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/layer_color.h"
#include "engine/render/media.h"

namespace sf::testing {
namespace {

using HeadlessPlatform = RenderTest;

TEST_F(HeadlessPlatform, ScreenshotIsARealPngOfTheFrame) {
    LayerColor* layer = LayerColor::create(kRed, 100.0f, 100.0f);
    scene->addChild(layer);
    // The frame has to be drawn first, since the screenshot is taken from what was rendered.
    drawFrame();
    const std::string path = (resources->path() / "shots" / "one.png").string();
    std::string error;
    ASSERT_TRUE(platform->saveScreenshot(path, error)) << error;
    // Reading the file back through the codec checks its contents, not just that something was
    // written.
    std::optional<Image> png = imageCodec()->decode(path);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 480);
    EXPECT_EQ(png->height, 800);
    // The layer covers 100 x 100 units from the lower left corner, so (50, 50) falls on it and
    // (150, 50) falls on the black background.
    EXPECT_TRUE(near(pixelAt(*png, 50.0f, 50.0f), kRed));
    EXPECT_TRUE(near(pixelAt(*png, 150.0f, 50.0f), Color4B(0, 0, 0, 255)));
}

// Directories cannot be created under /proc, even by root, so the save fails whichever user runs
// the test. Stderr is captured to keep the expected complaint out of the test output.
TEST_F(HeadlessPlatform, ScreenshotToAnUnwritablePlaceSaysWhy) {
    drawFrame();
    std::string error;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(platform->saveScreenshot("/proc/no/such/dir/shot.png", error));
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("/proc/no/such/dir/shot.png"), std::string::npos);
}

TEST_F(HeadlessPlatform, FactoryGivesTheOffscreenTwin) {
    std::unique_ptr<Platform> made = createHeadlessPlatform(PlatformConfig{});
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isHeadless());
    EXPECT_NE(made->getRenderer(), nullptr);
}

// Order matters at both ends: the display must run before the window opens on it, and the window
// must be gone before the display is. The director holds only a raw pointer to the window, which
// this fixture owns.
class WindowPlatform : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        display = std::make_unique<XvfbSession>();
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(display->ok()) << "no display for the window test: " << display->error();
        PlatformConfig config;
        // A square window is wider than the 480 x 800 design shape, so bars appear at the left and
        // right.
        config.width = 600;
        config.height = 600;
        window = openSdlWindow(config);
        ASSERT_TRUE(window->ok()) << "the window did not open on " << display->display();
        director->setPlatform(window.get());
    }
    void TearDown() override {
        // The director lets go of its pointer first, so it never refers to a closed window. The
        // base fixture is taken down last because it was set up first.
        director->setPlatform(nullptr);
        closeSdlWindow(window);
        display.reset();
        RenderTest::TearDown();
    }

    // Pushes a left-button event into SDL's own queue, as the window system would.
    void pushClick(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Ties the event to this window, as a real click would be.
        e.button.windowID = SDL_GetWindowID(window->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. A fatal check here returns from this helper only, not from the
        // calling test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    std::unique_ptr<XvfbSession> display;
    std::unique_ptr<SdlWindowPlatform> window;
};

TEST_F(WindowPlatform, ClickArrivesInDesignCoordinatesAfterLetterboxing) {
    // Here the window works out the mapping from its real size, where the translator tests write
    // it by hand.
    const WindowMapping map = window->mapping();
    EXPECT_FLOAT_EQ(map.scale, 0.75f);
    EXPECT_FLOAT_EQ(map.offsetX, 120.0f);
    EXPECT_FLOAT_EQ(map.offsetY, 0.0f);

    InputQueue& queue = *director->getInputQueue();
    // Drops whatever was queued earlier, so that only events polled from here on are examined.
    queue.clear();
    pushClick(SDL_MOUSEBUTTONDOWN, 195, 450);
    pushClick(SDL_MOUSEBUTTONUP, 195, 450);
    // A click on the bar left of the design area.
    pushClick(SDL_MOUSEBUTTONDOWN, 60, 300);
    pushClick(SDL_MOUSEBUTTONUP, 60, 300);
    window->pollEvents(queue);
    std::vector<InputEvent> touches;
    for (const InputEvent& e : queue.takeAll()) {
        // A real window can also report focus changes and pointer motion in the same poll. They
        // depend on the display, so they are left out of the count.
        if (!e.isLifecycle() && e.type != InputEvent::Type::Hover) {
            touches.push_back(e);
        }
    }
    // Four button events went in and two come out: x = 60 maps to (60 - 120) / 0.75 = -80, outside
    // the area, so that press and its release are dropped.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].type, InputEvent::Type::TouchDown);
    EXPECT_EQ(touches[1].type, InputEvent::Type::TouchUp);
    EXPECT_NEAR(touches[0].location.x, 100.0f, 0.01f);
    EXPECT_NEAR(touches[0].location.y, 200.0f, 0.01f);
}

TEST_F(WindowPlatform, TapReachesAListenerThroughTheDirector) {
    int began = 0;
    Vec2 where;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        ++began;
        where = touch->getLocation();
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    pushClick(SDL_MOUSEBUTTONDOWN, 300, 300);
    pushClick(SDL_MOUSEBUTTONUP, 300, 300);
    // Polling only fills the queue; the listener hears of the tap when stepFrame hands the queued
    // events on. Both calls are needed, in this order.
    window->pollEvents(*director->getInputQueue());
    director->stepFrame(kFrame);
    EXPECT_EQ(began, 1);
    // (300 - 120) / 0.75 = 240, and 800 - 300 / 0.75 = 400 for y.
    EXPECT_NEAR(where.x, 240.0f, 0.01f);
    EXPECT_NEAR(where.y, 400.0f, 0.01f);
}

TEST_F(WindowPlatform, WindowScreenshotShowsTheLetterbox) {
    scene->addChild(LayerColor::create(kRed));
    const std::string path = (resources->path() / "window.png").string();
    std::string error;
    ASSERT_TRUE(saveWindowShot(*window, path, error)) << error;
    std::optional<Image> png = imageCodec()->decode(path);
    ASSERT_TRUE(png.has_value());
    // The picture has the window's size, not the 480 x 800 of the design. The check is fatal
    // because pixels up to x = 540 are read below.
    ASSERT_EQ(png->width, 600);
    ASSERT_EQ(png->height, 600);
    // Alpha is set to 255 here, so only the colour channels are compared.
    auto at = [&](int x, int y) {
        const std::uint8_t* p = png->pixel(x, y);
        return Color4B(p[0], p[1], p[2], 255);
    };
    // The design area spans x from 120 to 480, so 60 and 540 are the middles of the two bars and
    // 300 is the centre of the picture.
    EXPECT_TRUE(near(at(60, 300), Color4B(0, 0, 0, 255))) << describe(at(60, 300));
    EXPECT_TRUE(near(at(300, 300), kRed)) << describe(at(300, 300));
    EXPECT_TRUE(near(at(540, 300), Color4B(0, 0, 0, 255))) << describe(at(540, 300));
}

}  // namespace
}  // namespace sf::testing
