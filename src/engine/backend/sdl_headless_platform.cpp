// Headless SDL platform: the scene graph drawn by SDL's software renderer into an offscreen
// RGBA surface, so screenshots are real pictures of what a window would show, with no display.
// Limits: frames are stepped by the caller; no input of its own (the script runner pushes it);
// sound stays with the recorder. Depends on: SDL2 (render, surface), sdl_media, sdl_renderer.

#include <SDL.h>

#include <cstdio>

#include "engine/backend/renderer_choice.h"
#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/background_work.h"
#include "engine/core/director.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"
#include "engine/render/texture_cache.h"

namespace sf {


SdlHeadlessPlatform::SdlHeadlessPlatform(const PlatformConfig& config) {
    installSdlMedia();
    MissingAssets::registerDumpProvider();
    // Every run of a script must see the same frames, so loads finish before the frame that
    // delivers them.
    TextureCache::getInstance().setWaitForLoads(true);
    BackgroundWork::getInstance().setWaitForWork(true);
    const Size design = Director::getInstance()->getWinSize();
    const int width = config.width > 0 ? config.width : static_cast<int>(design.width);
    const int height = config.height > 0 ? config.height : static_cast<int>(design.height);
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_surface == nullptr) {
        std::fprintf(stderr, "headless: cannot make a %dx%d surface: %s\n", width, height, SDL_GetError());
        return;
    }
    m_sdlRenderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_sdlRenderer == nullptr) {
        std::fprintf(stderr, "headless: cannot make the software renderer: %s\n", SDL_GetError());
        return;
    }
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, design.width, design.height);
    registerRendererDump(RendererChoice{RendererMode::Software, "no window: drawn into an offscreen surface"}, "software");
}

SdlHeadlessPlatform::~SdlHeadlessPlatform() {
    shutdown();
}

void SdlHeadlessPlatform::shutdown() {
    if (m_renderer) {
        unregisterRendererDump();
    }
    m_renderer.reset();
    if (m_sdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_sdlRenderer);
        m_sdlRenderer = nullptr;
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
    }
}

void SdlHeadlessPlatform::beginFrame() {
    if (m_renderer) {
        m_renderer->beginFrame();
    }
}

void SdlHeadlessPlatform::endFrame() {
    if (m_renderer) {
        m_renderer->endFrame();
        // Flushes SDL's command queue into the surface.
        SDL_RenderFlush(m_sdlRenderer);
    }
}

std::optional<Image> SdlHeadlessPlatform::lastFrame() {
    return m_renderer ? m_renderer->readPixels() : std::nullopt;
}

bool SdlHeadlessPlatform::saveScreenshot(const std::string& path, std::string& error) {
    if (!m_renderer) {
        error = "cannot write screenshot " + path + ": the offscreen renderer failed to start";
        return false;
    }
    return writeScreenshotPng(lastFrame(), path, error);
}

std::unique_ptr<Platform> createHeadlessPlatform(const PlatformConfig& config) {
    auto platform = std::make_unique<SdlHeadlessPlatform>(config);
    if (!platform->ok()) {
        return std::make_unique<NullPlatform>();
    }
    return platform;
}

}  // namespace sf
