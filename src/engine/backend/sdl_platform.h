#pragma once
// The two SDL platforms: a resizable window (the accelerated renderer on a real GPU, else SDL's
// software renderer; see renderer_choice.h) and its headless twin (SDL's software renderer into
// an offscreen surface the size of the design area). Both draw the same scene graph through SdlRenderer; the headless one needs no
// display and writes real PNG screenshots.
// Limits: one platform per process at a time. Depends on: SDL2 (video, render, events).

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/renderer_choice.h"
#include "engine/backend/sdl_events.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/core/platform.h"

#include "engine/core/platform_window_state.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace sf {

class SdlHeadlessPlatform final : public Platform {
public:
    explicit SdlHeadlessPlatform(const PlatformConfig& config = {});
    ~SdlHeadlessPlatform() override;

    // False when the offscreen surface or renderer could not be made (see stderr).
    bool ok() const { return m_renderer != nullptr; }

    // Input comes from the script runner and tests, which push into the queue themselves.
    void pollEvents(InputQueue&) override {}
    Renderer* getRenderer() override { return m_renderer.get(); }
    void beginFrame() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return true; }
    void shutdown() override;

    // The offscreen picture as it stands.
    std::optional<Image> lastFrame();

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
};

class SdlWindowPlatform final : public Platform {
public:
    explicit SdlWindowPlatform(const PlatformConfig& config = {});
    ~SdlWindowPlatform() override;

    // False when no window could be opened (no display).
    bool ok() const { return m_renderer != nullptr; }

    void pollEvents(InputQueue& queue) override;
    Renderer* getRenderer() override { return m_renderer.get(); }
    void beginFrame() override;
    void endFrame() override;
    // With SDL's software renderer the window's own pixels hold the last frame: a part is
    // drawn again there and only that part goes to the screen.
    bool beginPartFrame(const Rect& area) override;
    void endPartFrame() override;
    bool keepPart() override { return m_renderer && m_renderer->keepPart(); }
    bool restorePart() override { return m_renderer && m_renderer->restorePart(); }
    // Blocks in SDL's event wait (no polling) until an event or `until`.
    void waitForInput(FrameClock& clock, FrameClock::TimePoint until) override;
    // Draws the current scene once more and writes that frame.
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return false; }
    // Keeps the window's place (when a state file is set), then closes it.
    void shutdown() override;
    // Typing and the clipboard go to SDL (sdl_window_typing.cpp).
    void setTextInputActive(bool active) override;
    bool setClipboardText(const std::string& text) override;
    std::optional<std::string> getClipboardText() override;
    void setHandCursor(bool hand) override;
    void showMessage(const std::string& title, const std::string& text) override;

    SDL_Window* window() const { return m_window; }
    // The letterbox as the window's mouse coordinates see it.
    WindowMapping mapping();

    // Desktop fullscreen (the display's size, letterboxed) and back to the window as it was.
    bool isFullscreen() const;
    void toggleFullscreen();
    bool isHandCursor() const { return m_handShown; }
    bool hasIcon() const { return m_hasIcon; }
    // The renderer in use (Software or Accelerated) and why; SDL's name for it ("software",
    // "opengl", ...).
    const RendererChoice& rendererChoice() const { return m_choice; }
    const std::string& rendererDriver() const { return m_rendererDriver; }

private:
    void setIcon(const std::string& iconPath);
    void makeRenderer(const PlatformConfig& config);
    // The kept place when it still fits a display, else the largest fit on the first display.
    WindowRect chooseWindowRect(int shapeWidth, int shapeHeight);
    // Once the window manager's frame is known, shrinks a fitted window so the frame fits too,
    // or puts a kept window's inside back where it was.
    void fitFrameOnce();
    std::optional<WindowState> loadState() const;
    void saveState();
    void rememberWindowedRect();
    void setFullscreen(bool fullscreen);
    // F11 and Alt+Enter belong to the window, not the game; true when the event was one.
    bool handleWindowKey(const SDL_Event& event);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    bool m_drawsIntoWindow = false;  // SDL's software renderer, whose pixels are the window's
    RendererChoice m_choice;
    std::string m_rendererDriver;
    SdlEventTranslator m_translator;
    std::string m_statePath;
    WindowRect m_windowed;
    SDL_Cursor* m_arrowCursor = nullptr;
    SDL_Cursor* m_handCursor = nullptr;
    bool m_handShown = false;
    bool m_hasIcon = false;
    bool m_restoreFullscreen = false;
    bool m_restored = false;
    // The shape of a fitted window still waiting for its frame check (width 0: none).
    WindowRect m_fitShape;
    // A kept place still waiting for the frame to be known (width 0: none).
    WindowRect m_restoreRect;
    // Window events seen while waiting for the frame; a window manager tells it within a few.
    int m_frameWaits = 0;
    static constexpr int kMaxFrameWaits = 12;
    bool m_videoStarted = false;
    bool m_captureNext = false;
    std::optional<Image> m_captured;
};

}  // namespace sf
