#pragma once
// The two SDL platforms: a resizable window (hardware renderer, software when there is none)
// and its headless twin (SDL's software renderer into an offscreen surface the size of the
// design area). Both draw the same scene graph through SdlRenderer; the headless one needs no
// display and writes real PNG screenshots.
// Limits: one platform per process at a time. Depends on: SDL2 (video, render, events).

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl_events.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/core/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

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
    // Draws the current scene once more and writes that frame.
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return false; }
    void shutdown() override;
    void showMessage(const std::string& title, const std::string& text) override;

    SDL_Window* window() const { return m_window; }
    // The letterbox as the window's mouse coordinates see it.
    WindowMapping mapping();

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    SdlEventTranslator m_translator;
    bool m_videoStarted = false;
    bool m_captureNext = false;
    std::optional<Image> m_captured;
};

}  // namespace sf
