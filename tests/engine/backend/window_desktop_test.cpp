// The desktop window on its own X server of a chosen size, driven through SDL's event queue as
// the window system would drive it: the size it opens at, F11 and Alt+Enter, the place it keeps
// between runs, focus loss, the hover light with the hand cursor, the icon and the title.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SF_TEST_WITH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SF_TEST_WITH_ASAN 1
#endif
#if defined(SF_TEST_WITH_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

#include "common/render_fixture.h"
#include "common/render_xvfb.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/actions.h"
#include "engine/core/platform_window_state.h"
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
        display.reset();
        RenderTest::TearDown();
    }

    // A private X server of that screen size; a server that does not start fails the test.
    void startDisplay(const std::string& screen) {
        display = std::make_unique<XvfbSession>(screen);
        ASSERT_TRUE(display->ok()) << "no X server for the window test: " << display->error();
    }

    void openWindow(PlatformConfig config) {
        {
#if defined(SF_TEST_WITH_ASAN)
            // X11 start-up in the system libraries (D-Bus, the GL loader) keeps buffers it never
            // frees; they are not ours to fix.
            __lsan::ScopedDisabler systemLibraries;
#endif
            window = std::make_unique<SdlWindowPlatform>(config);
        }
        ASSERT_TRUE(window->ok()) << "the window did not open on " << display->display();
        director->setPlatform(window.get());
        settle();
    }

    void closeWindow() {
        if (!window) return;
        director->setPlatform(platform.get());
#if defined(SF_TEST_WITH_ASAN)
        __lsan::ScopedDisabler systemLibraries;
#endif
        window.reset();
    }

    static PlatformConfig fitted() {
        PlatformConfig config;
        config.fitToDisplay = true;
        return config;
    }

    // Lets the X server answer: a few rounds of events, handed to the engine's queue.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            window->pollEvents(*director->getInputQueue());
            SDL_Delay(20);
        }
        window->pollEvents(*director->getInputQueue());
    }

    WindowRect rect() const {
        WindowRect r;
        SDL_GetWindowPosition(window->window(), &r.x, &r.y);
        SDL_GetWindowSize(window->window(), &r.width, &r.height);
        return r;
    }

    WindowRect displayBounds() const {
        SDL_Rect b{};
        SDL_GetDisplayBounds(0, &b);
        return WindowRect{b.x, b.y, b.w, b.h};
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

    void pushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->window());
        e.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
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

    std::string statePath() const { return (resources->path() / "data" / "window.ini").string(); }

    std::unique_ptr<XvfbSession> display;
    std::unique_ptr<SdlWindowPlatform> window;
};

TEST_F(DesktopWindow, SmallScreenGetsTheLargestFitAndTheFullscreenKeysGoToTheDisplayAndBack) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    // Inputs: a 1366 x 768 screen. Expected: 3:5 at the full height, centred, all of it on screen.
    const WindowRect opened = rect();
    EXPECT_EQ(opened, (WindowRect{453, 0, 460, 768}));
    EXPECT_TRUE(displayBounds().contains(opened));
    EXPECT_FALSE(window->isFullscreen());

    const struct {
        const char* name;
        SDL_Keycode sym;
        Uint16 mod;
    } keys[] = {{"F11", SDLK_F11, KMOD_NONE}, {"Alt+Enter", SDLK_RETURN, KMOD_LALT}};
    for (const auto& key : keys) {
        pushKey(key.sym, key.mod);
        EXPECT_TRUE(window->isFullscreen()) << key.name;
        EXPECT_EQ(rect().width, 1366) << key.name;
        EXPECT_EQ(rect().height, 768) << key.name;
        // The design area stays whole: letterboxed across the wide screen.
        EXPECT_FLOAT_EQ(window->mapping().scale, 0.96f) << key.name;
        pushKey(key.sym, key.mod);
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
    EXPECT_EQ(rect(), (WindowRect{800, 0, 960, 1600}));
}

TEST_F(DesktopWindow, KeepsItsPlaceSizeAndFullscreenWhileTheyStillFit) {
    startDisplay("1366x768x24");
    PlatformConfig config = fitted();
    config.windowStatePath = statePath();
    std::filesystem::create_directories(resources->path() / "data");
    openWindow(config);
    SDL_SetWindowSize(window->window(), 300, 500);
    SDL_SetWindowPosition(window->window(), 100, 50);
    settle();
    closeWindow();
    ASSERT_TRUE(std::filesystem::exists(statePath()));

    openWindow(config);
    EXPECT_EQ(rect(), (WindowRect{100, 50, 300, 500}));
    pushKey(SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(window->isFullscreen());
    closeWindow();

    // Fullscreen comes back, and leaving it returns to the window as it was.
    openWindow(config);
    EXPECT_TRUE(window->isFullscreen());
    pushKey(SDLK_F11, KMOD_NONE);
    EXPECT_EQ(rect(), (WindowRect{100, 50, 300, 500}));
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
        EXPECT_EQ(rect(), (WindowRect{453, 0, 460, 768})) << c.name;
        closeWindow();
    }
}

TEST_F(DesktopWindow, FocusLossStopsTheFramesUntilFocusReturns) {
    startDisplay("1366x768x24");
    openWindow(fitted());
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    director->getInputQueue()->clear();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->pollEvents(*director->getInputQueue());
    for (int i = 0; i < 30; ++i) director->stepFrame(1.0f / 60.0f);
    EXPECT_FALSE(director->isAnimating());
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->pollEvents(*director->getInputQueue());
    for (int i = 0; i < 30; ++i) director->stepFrame(1.0f / 60.0f);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1.5f);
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
    bool saved = false;
    {
#if defined(SF_TEST_WITH_ASAN)
        __lsan::ScopedDisabler driver;
#endif
        saved = window->saveScreenshot(shot, error);
    }
    ASSERT_TRUE(saved) << error;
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
    openWindow(config);
    EXPECT_STREQ(SDL_GetWindowTitle(window->window()), "Starfold");
    EXPECT_TRUE(window->hasIcon());
}

}  // namespace
}  // namespace sf::testing
