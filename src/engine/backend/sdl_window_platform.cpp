// Window SDL platform: a resizable window showing the whole design area letterboxed and sharp
// on high-density screens (drawing happens at the drawable's full pixel size), SDL events
// turned into engine input, and the SDL_mixer audio engine when a device opens.
// Limits: no vsync (the application loop sleeps to 60 fps); one window. Depends on: SDL2 (video,
// render, events), sdl_events, sdl_media, sdl_audio, sdl_renderer.

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "engine/backend/sdl_audio.h"
#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/director.h"
#include "engine/render/missing_assets.h"
#include "engine/render/texture_cache.h"

namespace sf {

SdlWindowPlatform::SdlWindowPlatform(const PlatformConfig& config) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window: cannot start SDL video: %s\n", SDL_GetError());
        return;
    }
    m_videoStarted = true;
    installSdlMedia();
    MissingAssets::registerDumpProvider();
    TextureCache::getInstance().setWaitForLoads(false);
    const float zoom = config.zoom > 0.0f ? config.zoom : 1.0f;
    const int width = static_cast<int>(std::lround(config.width * zoom));
    const int height = static_cast<int>(std::lround(config.height * zoom));
    m_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr) {
        std::fprintf(stderr, "window: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m_sdlRenderer == nullptr) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_sdlRenderer == nullptr) {
        std::fprintf(stderr, "window: cannot make a renderer: %s\n", SDL_GetError());
        return;
    }
    const Size design = Director::getInstance()->getWinSize();
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, design.width, design.height);
    installSdlAudio();
}

SdlWindowPlatform::~SdlWindowPlatform() {
    shutdown();
}

void SdlWindowPlatform::shutdown() {
    m_renderer.reset();
    if (m_sdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_sdlRenderer);
        m_sdlRenderer = nullptr;
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        AudioEngine::install(nullptr);
    }
    if (m_videoStarted) {
        m_videoStarted = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last subsystem gone: let SDL release its session bus connection too.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

WindowMapping SdlWindowPlatform::mapping() {
    WindowMapping map;
    if (!m_renderer) {
        return map;
    }
    m_renderer->updateView();
    int windowW = 0;
    int windowH = 0;
    int outputW = 0;
    int outputH = 0;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    SDL_GetRendererOutputSize(m_sdlRenderer, &outputW, &outputH);
    // Mouse events come in window units, which are fewer than pixels on a high-density screen.
    const float ratio = outputW > 0 ? static_cast<float>(windowW) / static_cast<float>(outputW) : 1.0f;
    const SdlRenderer::View& view = m_renderer->screenView();
    const Size design = Director::getInstance()->getWinSize();
    map.scale = view.scale * ratio;
    map.offsetX = view.offsetX * ratio;
    map.offsetY = view.offsetY * ratio;
    map.designWidth = design.width;
    map.designHeight = design.height;
    return map;
}

void SdlWindowPlatform::pollEvents(InputQueue& queue) {
    if (!m_renderer) {
        return;
    }
    const WindowMapping map = mapping();
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (m_translator.translate(event, map, static_cast<float>(windowW), static_cast<float>(windowH), queue)) {
            Director::markDirty();
        }
    }
}

void SdlWindowPlatform::beginFrame() {
    if (m_renderer) {
        m_renderer->beginFrame();
    }
}

void SdlWindowPlatform::endFrame() {
    if (!m_renderer) {
        return;
    }
    m_renderer->endFrame();
    if (m_captureNext) {
        // The back buffer is only defined before it is presented.
        m_captured = m_renderer->readPixels();
        m_captureNext = false;
    }
    SDL_RenderPresent(m_sdlRenderer);
}

bool SdlWindowPlatform::saveScreenshot(const std::string& path, std::string& error) {
    if (!m_renderer) {
        error = "cannot write screenshot " + path + ": no window";
        return false;
    }
    m_captureNext = true;
    m_captured.reset();
    Director::getInstance()->drawScene();
    m_captureNext = false;
    return writeScreenshotPng(m_captured, path, error);
}

std::unique_ptr<Platform> createWindowPlatform(const PlatformConfig& config) {
    auto platform = std::make_unique<SdlWindowPlatform>(config);
    if (!platform->ok()) {
        return nullptr;
    }
    return platform;
}

void SdlWindowPlatform::showMessage(const std::string& title, const std::string& text) {
    // SDL shows the box even when the window itself could not open.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), m_window);
}

}  // namespace sf
