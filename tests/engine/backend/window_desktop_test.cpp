// The desktop window on its own X server of a chosen size with a window manager, as on a desktop:
// the size it opens at (frame and title bar included), F11 and Alt+Enter, the place it keeps
// between runs, focus moving to another window and minimising, the hover light with the hand
// cursor, the icon and the title. Keys and the pointer go through SDL's own event queue.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

#include "common/render_fixture.h"
#include "common/render_xvfb.h"
#include "common/sdl_window.h"
#include "common/window_manager.h"
#include "engine/backend/sdl_gpu_probe.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/state_dump.h"
#include "engine/core/actions.h"
#include "engine/core/platform_window_state.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/media.h"

namespace sf::testing {
namespace {

class DesktopWindow : public RenderTest {
protected:
    void TearDown() override {
        director->setPlatform(nullptr);
        closeWindow();
        manager.reset();
        display.reset();
        RenderTest::TearDown();
    }

    // A private X server of that screen size with its window manager; either failing to start
    // fails the test.
    void startDisplay(const std::string& screen) {
        display = std::make_unique<XvfbSession>(screen);
        ASSERT_TRUE(display->ok()) << "no X server for the window test: " << display->error();
        manager = std::make_unique<WindowManagerSession>();
        ASSERT_TRUE(manager->ok()) << "no window manager for the window test: " << manager->error();
    }

    void openWindow(PlatformConfig config) {
        window = openSdlWindow(config);
        ASSERT_TRUE(window->ok()) << "the window did not open on " << display->display();
        director->setPlatform(window.get());
        settle();
    }

    void closeWindow() {
        if (!window) return;
        director->setPlatform(platform.get());
        closeSdlWindow(window);
    }

    static PlatformConfig fitted() {
        PlatformConfig config;
        config.fitToDisplay = true;
        return config;
    }

    // Lets the X server and the window manager answer: rounds of events, handed to the engine's
    // queue, until done() holds (or about five seconds have passed on a busy machine).
    void settle(const std::function<bool()>& done = nullptr) {
        for (int i = 0; i < 250; ++i) {
            window->pollEvents(*director->getInputQueue());
            if (i >= 10 && (!done || done())) return;
            SDL_Delay(20);
        }
    }

    // The window with the frame the window manager puts around it.
    WindowRect frame() const {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        SDL_GetWindowBordersSize(window->window(), &top, &left, &bottom, &right);
        const WindowRect inside = rect();
        return WindowRect{inside.x - left, inside.y - top, inside.width + left + right, inside.height + top + bottom};
    }

    WindowRect usable() const {
        SDL_Rect b{};
        SDL_GetDisplayUsableBounds(0, &b);
        return WindowRect{b.x, b.y, b.w, b.h};
    }

    // Inputs: the display's usable area. Expected: the window in 3:5 (to a pixel), its frame as
    // tall as the area (the shape is taller than any screen), centred, all of it inside.
    void expectLargestFit(const std::string& what) {
        const WindowRect inside = rect();
        const WindowRect framed = frame();
        const WindowRect area = usable();
        EXPECT_TRUE(area.contains(framed)) << what;
        EXPECT_GE(framed.height, area.height - 1) << what;
        EXPECT_LE(std::abs(inside.width * 5 - inside.height * 3), 5) << what << ": " << inside.width << " x " << inside.height;
        EXPECT_LE(std::abs((framed.x + framed.width / 2) - (area.x + area.width / 2)), 1) << what;
    }

    WindowRect rect() const {
        WindowRect r;
        SDL_GetWindowPosition(window->window(), &r.x, &r.y);
        SDL_GetWindowSize(window->window(), &r.width, &r.height);
        return r;
    }


    void pushKey(SDL_Keycode sym, Uint16 mod) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(window->window());
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = sym;
            e.key.keysym.mod = mod;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        settle();
    }

    // Moves the pointer (no button) over a design point.
    void pointAt(float x, float y) {
        const WindowMapping map = window->mapping();
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window->window());
        e.motion.x = static_cast<int>(map.offsetX + x * map.scale);
        e.motion.y = static_cast<int>(map.offsetY + (map.designHeight - y) * map.scale);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        window->pollEvents(*director->getInputQueue());
        director->stepFrame(1.0f / 60.0f);
    }

    // The window's own picture: the red design area in the middle, black bars at the sides.
    void expectLetterboxed(int width, int height, const std::string& what) {
        const std::string shot = (resources->path() / "letterbox.png").string();
        std::string error;
        ASSERT_TRUE(saveWindowShot(*window, shot, error)) << error;
        std::optional<Image> png = imageCodec()->decode(shot);
        ASSERT_TRUE(png.has_value());
        ASSERT_EQ(png->width, width) << what;
        ASSERT_EQ(png->height, height) << what;
        auto at = [&](int x, int y) {
            const std::uint8_t* p = png->pixel(x, y);
            return Color4B(p[0], p[1], p[2], 255);
        };
        EXPECT_TRUE(near(at(width / 2, height / 2), kRed)) << what << " " << describe(at(width / 2, height / 2));
        EXPECT_TRUE(near(at(10, height / 2), Color4B(0, 0, 0, 255))) << what << " " << describe(at(10, height / 2));
        EXPECT_TRUE(near(at(width - 10, height / 2), Color4B(0, 0, 0, 255)))
            << what << " " << describe(at(width - 10, height / 2));
    }

    std::string statePath() const { return (resources->path() / "data" / "window.ini").string(); }

    std::unique_ptr<XvfbSession> display;
    std::unique_ptr<WindowManagerSession> manager;
    std::unique_ptr<SdlWindowPlatform> window;
};

TEST_F(DesktopWindow, SmallScreenGetsTheLargestFitAndTheFullscreenKeysGoToTheDisplayAndBack) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    settle([this] { return frame().height > rect().height; });
    const WindowRect opened = rect();
    expectLargestFit("1366 x 768");
    EXPECT_GT(frame().height, opened.height) << "the window manager's title bar fits too";
    EXPECT_FALSE(window->isFullscreen());

    const struct {
        const char* name;
        SDL_Keycode sym;
        Uint16 mod;
    } keys[] = {{"F11", SDLK_F11, KMOD_NONE}, {"Alt+Enter", SDLK_RETURN, KMOD_LALT}};
    scene->addChild(LayerColor::create(kRed));
    for (const auto& key : keys) {
        pushKey(key.sym, key.mod);
        settle([this] { return rect().width == 1366; });
        EXPECT_TRUE(window->isFullscreen()) << key.name;
        EXPECT_EQ(rect().x, 0) << key.name;
        EXPECT_EQ(rect().y, 0) << key.name;
        EXPECT_EQ(rect().width, 1366) << key.name;
        EXPECT_EQ(rect().height, 768) << key.name;
        // The design area stays whole: letterboxed across the wide screen.
        EXPECT_FLOAT_EQ(window->mapping().scale, 0.96f) << key.name;
        expectLetterboxed(1366, 768, key.name);
        pushKey(key.sym, key.mod);
        settle([&] { return rect() == opened; });
        EXPECT_FALSE(window->isFullscreen()) << key.name;
        EXPECT_EQ(rect(), opened) << key.name;
    }
    // The keys belong to the window: the game hears nothing of them.
    for (const InputEvent& e : director->getInputQueue()->takeAll()) {
        EXPECT_NE(e.type, InputEvent::Type::KeyDown);
        EXPECT_NE(e.type, InputEvent::Type::KeyUp);
    }
}

TEST_F(DesktopWindow, LargeScreenGetsALargeWindow) {
    startDisplay("2560x1600x24");
    openWindow(fitted());
    settle([this] { return frame().height > rect().height; });
    expectLargestFit("2560 x 1600");
    EXPECT_GT(rect().height, 1500);
}

TEST_F(DesktopWindow, KeepsItsPlaceSizeAndFullscreenWhileTheyStillFit) {
    startDisplay("1366x768x24");
    PlatformConfig config = fitted();
    config.windowStatePath = statePath();
    std::filesystem::create_directories(resources->path() / "data");
    openWindow(config);
    settle([this] { return frame().height > rect().height; });
    const WindowRect fittedRect = rect();
    // The player moves and resizes it.
    SDL_SetWindowSize(window->window(), 300, 500);
    SDL_SetWindowPosition(window->window(), 100, 60);
    settle([&] { return rect().width == 300 && rect().x != fittedRect.x; });
    const WindowRect moved = rect();
    ASSERT_EQ(moved.width, 300);
    closeWindow();
    ASSERT_TRUE(std::filesystem::exists(statePath()));

    openWindow(config);
    settle([&] { return rect() == moved; });
    EXPECT_EQ(rect(), moved);
    pushKey(SDLK_F11, KMOD_NONE);
    settle([this] { return rect().width == 1366; });
    ASSERT_TRUE(window->isFullscreen());
    closeWindow();

    // Fullscreen comes back, and leaving it returns to the window as it was.
    openWindow(config);
    settle([this] { return rect().width == 1366; });
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(rect(), (WindowRect{0, 0, 1366, 768}));
    scene->addChild(LayerColor::create(kRed));
    expectLetterboxed(1366, 768, "fullscreen at start");
    pushKey(SDLK_F11, KMOD_NONE);
    settle([&] { return rect() == moved; });
    EXPECT_EQ(rect(), moved);
    closeWindow();

    // A place that no longer fits (a smaller screen, a damaged file) gives the fitted window.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"off the screen", "x=1200\ny=50\nwidth=300\nheight=500\nfullscreen=0\n"},
                 {"damaged", "x=1\ny=?\n"}};
    for (const auto& c : cases) {
        {
            std::ofstream out(statePath(), std::ios::trunc);
            out << c.text;
        }
        ::testing::internal::CaptureStderr();
        openWindow(config);
        ::testing::internal::GetCapturedStderr();
        settle([&] { return rect() == fittedRect; });
        EXPECT_EQ(rect(), fittedRect) << c.name;
        closeWindow();
    }
}

TEST_F(DesktopWindow, AnotherWindowTakingFocusOrMinimisingStopsTheFramesUntilItsBack) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    SDL_RaiseWindow(window->window());
    settle([this] { return (SDL_GetWindowFlags(window->window()) & SDL_WINDOW_INPUT_FOCUS) != 0; });
    ASSERT_NE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_INPUT_FOCUS, 0u) << "the window never had focus";
    director->getInputQueue()->clear();
    director->stepFrame(1.0f / 60.0f);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));

    SDL_Window* other = SDL_CreateWindow("Other", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    SDL_RaiseWindow(other);
    settle([this] {
        director->stepFrame(1.0f / 60.0f);
        return !director->isAnimating();
    });
    for (int i = 0; i < 30; ++i) director->stepFrame(1.0f / 60.0f);
    EXPECT_FALSE(director->isAnimating()) << "another window took the focus";
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);

    SDL_RaiseWindow(window->window());
    settle([this] {
        director->stepFrame(1.0f / 60.0f);
        return director->isAnimating();
    });
    EXPECT_TRUE(director->isAnimating()) << "focus came back";
    SDL_DestroyWindow(other);

    SDL_MinimizeWindow(window->window());
    settle([this] {
        director->stepFrame(1.0f / 60.0f);
        return !director->isAnimating();
    });
    EXPECT_FALSE(director->isAnimating()) << "minimised";
    SDL_RestoreWindow(window->window());
    SDL_RaiseWindow(window->window());
    settle([this] {
        director->stepFrame(1.0f / 60.0f);
        return director->isAnimating();
    });
    EXPECT_TRUE(director->isAnimating()) << "restored";
    for (int i = 0; i < 30; ++i) director->stepFrame(1.0f / 60.0f);
    EXPECT_GT(node->getPositionX(), 25.0f);
}

TEST_F(DesktopWindow, PointerOverAButtonLightsItAndShowsTheHand) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    const std::string normal = writePng("Test/button.png", solidImage(120, 60, Color4B(150, 40, 40, 255)));
    MenuItemImage* item = MenuItemImage::create(normal, normal);
    Menu* menu = Menu::create(item);
    scene->addChild(menu);
    director->stepFrame(1.0f / 60.0f);

    pointAt(240.0f, 400.0f);
    EXPECT_TRUE(item->isHovered());
    EXPECT_TRUE(window->isHandCursor());
    std::string error;
    const std::string shot = (resources->path() / "hover.png").string();
    ASSERT_TRUE(saveWindowShot(*window, shot, error)) << error;
    std::optional<Image> png = imageCodec()->decode(shot);
    ASSERT_TRUE(png.has_value());
    const std::uint8_t* lit = png->pixel(png->width / 2, png->height / 2);
    // Inputs: a (150, 40, 40) button under the pointer. Expected: plainly lighter.
    EXPECT_GT(lit[0], 185) << static_cast<int>(lit[0]);

    pointAt(40.0f, 40.0f);
    EXPECT_FALSE(item->isHovered());
    EXPECT_FALSE(window->isHandCursor());

    // A hidden menu is not there to click.
    menu->setVisible(false);
    pointAt(240.0f, 400.0f);
    EXPECT_FALSE(item->isHovered());
    EXPECT_FALSE(window->isHandCursor());
}

TEST_F(DesktopWindow, CarriesTheTitleAndTheIcon) {
    startDisplay("1366x768x24");
    PlatformConfig config = fitted();
    config.iconPath = writePng("Test/icon.png", solidImage(64, 64, Color4B(40, 40, 160, 255)));
    config.title = "Night Sky";
    openWindow(config);
    EXPECT_STREQ(SDL_GetWindowTitle(window->window()), "Night Sky");
    EXPECT_TRUE(window->hasIcon());
}

// Xvfb offers GL only through Mesa's software rasteriser, and no direct rendering: a window left
// to choose draws with SDL's software renderer without ever making a GL context, and says why.
TEST_F(DesktopWindow, ChoosesTheSoftwareRendererWhereGlCouldOnlyBeSoftwareAndObeysAForcedOne) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    EXPECT_FALSE(displayRendersDirect(window->window()));
    EXPECT_EQ(window->rendererChoice().mode, RendererMode::Software);
    EXPECT_EQ(window->rendererDriver(), "software");
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "a GL context was made just to be thrown away";
    const nlohmann::json dumped = StateDump::build()["state"]["renderer"];
    EXPECT_EQ(dumped["mode"], "software");
    EXPECT_EQ(dumped["driver"], "software");
    EXPECT_EQ(dumped["reason"], window->rendererChoice().reason);
    closeWindow();

    PlatformConfig forced = fitted();
    forced.renderer = RendererMode::Accelerated;
    forced.rendererFromEnvironment = RendererMode::Software;
    openWindow(forced);
    EXPECT_EQ(window->rendererChoice().mode, RendererMode::Accelerated);
    EXPECT_EQ(window->rendererDriver().rfind("opengl", 0), 0u) << window->rendererDriver();
    EXPECT_NE(window->rendererChoice().reason.find("asked for on the command line"), std::string::npos);
}

TEST_F(DesktopWindow, AnUntitledWindowIsNamedAfterTheProgram) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    EXPECT_STREQ(SDL_GetWindowTitle(window->window()), "test_engine_backend");
}

}  // namespace
}  // namespace sf::testing
