// Window SDL platform: a resizable window showing the whole design area letterboxed and sharp
// on high-density screens (drawing happens at the drawable's full pixel size), SDL events
// turned into engine input, and the SDL_mixer audio engine when a device opens.
// On request it opens at the largest size of the design's shape that fits the display's usable
// area, centred, and comes back where the player left it (place, size, fullscreen) when that
// still fits a display. F11 and Alt+Enter switch desktop fullscreen; the pointer is a hand over
// tappable items; the window carries the game's title and icon.
// Limits: no vsync (the application loop sleeps to 60 fps); one window; the window's place is
// kept when the run ends and at each fullscreen switch, so a killed run forgets a later move.
// Only a real video driver counts: SDL's offscreen and dummy drivers show nothing, so the
// platform refuses them. Depends on: SDL2 (video, render, events, mouse), sdl_events,
// sdl_media, sdl_audio, sdl_renderer, engine/core/platform_window_state, engine/io.

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/backend/sdl_audio.h"
#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/background_work.h"
#include "engine/core/director.h"
#include "engine/core/platform_window_state.h"
#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"
#include "engine/render/texture_cache.h"

namespace sf {
namespace {

// The title of a window whose application gave none: the name the program was started by.
std::string programName() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.filename().string();
}

// Drivers that open no window a person can see.
bool isInvisibleDriver(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// The GL renderer's own name (GL_RENDERER) names a CPU rasteriser.
bool isSoftwareGl() {
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (context == nullptr) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (renderer.find(cpu) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The window an event belongs to; 0 for events of the whole app.
Uint32 windowOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return event.key.windowID;
        case SDL_MOUSEMOTION: return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.windowID;
        case SDL_MOUSEWHEEL: return event.wheel.windowID;
        default: return 0;
    }
}

WindowRect usableArea(int display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 && SDL_GetDisplayBounds(display, &bounds) != 0) {
        return WindowRect{0, 0, 0, 0};
    }
    return WindowRect{bounds.x, bounds.y, bounds.w, bounds.h};
}

}  // namespace

SdlWindowPlatform::SdlWindowPlatform(const PlatformConfig& config) : m_statePath(config.windowStatePath) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window: cannot start SDL video: %s\n", SDL_GetError());
        return;
    }
    m_videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isInvisibleDriver(driver)) {
        std::fprintf(stderr, "window: SDL picked its '%s' video driver, which shows nothing\n",
                     driver != nullptr ? driver : "none");
        return;
    }
    installSdlMedia();
    MissingAssets::registerDumpProvider();
    TextureCache::getInstance().setWaitForLoads(false);
    BackgroundWork::getInstance().setWaitForWork(false);
    const float zoom = config.zoom > 0.0f ? config.zoom : 1.0f;
    const Size design = Director::getInstance()->getWinSize();
    const int width = config.width > 0 ? config.width : static_cast<int>(design.width);
    const int height = config.height > 0 ? config.height : static_cast<int>(design.height);
    WindowRect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(width * zoom)),
                     static_cast<int>(std::lround(height * zoom))};
    if (config.fitToDisplay) {
        // X11 ignores moves of a window not yet shown: the window is made where it belongs.
        place = chooseWindowRect(width, height);
    }
    const std::string title = config.title.empty() ? programName() : config.title;
    m_window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr) {
        std::fprintf(stderr, "window: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    m_fitShape = config.fitToDisplay && !m_restored ? WindowRect{0, 0, width, height} : WindowRect{};
    if (m_restored && !m_restoreFullscreen) {
        m_restoreRect = place;
    }
    setIcon(config.iconPath);
    if (m_restoreFullscreen) {
        m_windowed = place;
        setFullscreen(true);
    } else {
        rememberWindowedRect();
    }
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m_sdlRenderer != nullptr && isSoftwareGl()) {
        // A GL that rasterises on the CPU gains nothing over SDL's own software renderer, and
        // Mesa's keeps drawing into the window's first size after a resize or fullscreen.
        SDL_DestroyRenderer(m_sdlRenderer);
        m_sdlRenderer = nullptr;
    }
    if (m_sdlRenderer == nullptr) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_sdlRenderer == nullptr) {
        std::fprintf(stderr, "window: cannot make a renderer: %s\n", SDL_GetError());
        return;
    }
    m_arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, design.width, design.height);
    installSdlAudio();
}

SdlWindowPlatform::~SdlWindowPlatform() {
    shutdown();
}

void SdlWindowPlatform::setIcon(const std::string& iconPath) {
    if (iconPath.empty()) {
        return;
    }
    ImageCodec* codec = imageCodec();
    std::optional<Image> icon = codec ? codec->decode(FileUtils::resourcePath(iconPath)) : std::nullopt;
    if (!icon || icon->empty()) {
        std::fprintf(stderr, "window: cannot read the icon %s\n", iconPath.c_str());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::fprintf(stderr, "window: cannot use the icon %s: %s\n", iconPath.c_str(), SDL_GetError());
        return;
    }
    // SDL copies the pixels into the window's icon property.
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
    m_hasIcon = true;
}

WindowRect SdlWindowPlatform::chooseWindowRect(int shapeWidth, int shapeHeight) {
    if (std::optional<WindowState> kept = loadState()) {
        const int displays = SDL_GetNumVideoDisplays();
        for (int i = 0; i < displays; ++i) {
            if (usableArea(i).contains(kept->windowed)) {
                m_restored = true;
                m_restoreFullscreen = kept->fullscreen;
                return kept->windowed;
            }
        }
    }
    // A centred window opens on the first display.
    const WindowRect area = usableArea(0);
    if (area.width <= 0 || area.height <= 0) {
        return WindowRect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shapeWidth, shapeHeight};
    }
    return fitWindow(area, shapeWidth, shapeHeight);
}

void SdlWindowPlatform::fitFrameOnce() {
    if ((m_fitShape.width <= 0 && m_restoreRect.width <= 0) || m_window == nullptr || isFullscreen()) {
        return;
    }
    // The frame a window manager adds (title bar, borders) is known once the window is shown;
    // SDL sizes only the inside, so the inside shrinks until the whole frame fits.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) {
        // No frame yet, or none at all (no window manager): after a few window events the
        // window is taken as it is.
        if (++m_frameWaits > kMaxFrameWaits) {
            m_fitShape = WindowRect{};
            m_restoreRect = WindowRect{};
        }
        return;
    }
    m_frameWaits = 0;
    if (m_restoreRect.width > 0) {
        // A new window is placed by its frame's corner; the kept place is the inside's. SDL
        // moves the inside once it knows the frame.
        const WindowRect kept = m_restoreRect;
        m_restoreRect = WindowRect{};
        SDL_SetWindowPosition(m_window, kept.x, kept.y);
        m_windowed = kept;
        return;
    }
    const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
    const WindowRect area = usableArea(display);
    const WindowRect inside{area.x + left, area.y + top, area.width - left - right, area.height - top - bottom};
    const WindowRect shape = m_fitShape;
    m_fitShape = WindowRect{};
    if (inside.width <= 0 || inside.height <= 0) {
        return;
    }
    const WindowRect fitted = fitWindow(inside, shape.width, shape.height);
    SDL_SetWindowSize(m_window, fitted.width, fitted.height);
    SDL_SetWindowPosition(m_window, fitted.x, fitted.y);
    m_windowed = fitted;
}

std::optional<WindowState> SdlWindowPlatform::loadState() const {
    if (m_statePath.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> text = FileUtils::readFile(m_statePath);
    if (!text) {
        return std::nullopt;
    }
    std::optional<WindowState> state = WindowState::parse(*text);
    if (!state) {
        // Only the window's place is lost: it opens fitted to the display instead.
        std::fprintf(stderr, "window: ignoring the damaged window state in %s\n", m_statePath.c_str());
    }
    return state;
}

void SdlWindowPlatform::saveState() {
    if (m_statePath.empty() || m_window == nullptr) {
        return;
    }
    WindowState state;
    state.windowed = m_windowed;
    state.fullscreen = isFullscreen();
    if (state.windowed.width <= 0 || state.windowed.height <= 0) {
        return;
    }
    std::string error;
    if (!writeFileAtomic(m_statePath, state.format(), &error)) {
        std::fprintf(stderr, "window: cannot keep the window's place: %s\n", error.c_str());
    }
}

void SdlWindowPlatform::rememberWindowedRect() {
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
        return;
    }
    WindowRect rect;
    SDL_GetWindowPosition(m_window, &rect.x, &rect.y);
    SDL_GetWindowSize(m_window, &rect.width, &rect.height);
    if (rect.width > 0 && rect.height > 0) {
        m_windowed = rect;
    }
}

bool SdlWindowPlatform::isFullscreen() const {
    return m_window != nullptr && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindowPlatform::setFullscreen(bool fullscreen) {
    if (m_window == nullptr || fullscreen == isFullscreen()) {
        return;
    }
    if (fullscreen) {
        rememberWindowedRect();
        if (SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            std::fprintf(stderr, "window: cannot go fullscreen: %s\n", SDL_GetError());
        }
    } else {
        SDL_SetWindowFullscreen(m_window, 0);
        // Back to where the player had it, whatever the window manager remembers; once the
        // frame is back the inside is put in place again.
        if (m_windowed.width > 0 && m_windowed.height > 0) {
            SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
            SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
            m_restoreRect = m_windowed;
            m_frameWaits = 0;
        }
    }
    Director::markDirty();
}

void SdlWindowPlatform::toggleFullscreen() {
    setFullscreen(!isFullscreen());
    saveState();
}

void SdlWindowPlatform::setHandCursor(bool hand) {
    if (hand == m_handShown || m_window == nullptr) {
        return;
    }
    m_handShown = hand;
    SDL_Cursor* cursor = hand ? m_handCursor : m_arrowCursor;
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
}

void SdlWindowPlatform::shutdown() {
    if (m_window != nullptr) {
        saveState();
    }
    m_renderer.reset();
    if (m_sdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_sdlRenderer);
        m_sdlRenderer = nullptr;
    }
    for (SDL_Cursor** cursor : {&m_handCursor, &m_arrowCursor}) {
        if (*cursor != nullptr) {
            SDL_FreeCursor(*cursor);
            *cursor = nullptr;
        }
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
    if (!m_renderer) return WindowMapping();
    return windowMapping(m_window, *m_renderer, Director::getInstance()->getWinSize());
}

bool SdlWindowPlatform::handleWindowKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return false;
    }
    const SDL_Keysym& key = event.key.keysym;
    const bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
    if (key.sym != SDLK_F11 && !altEnter) {
        return false;
    }
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        toggleFullscreen();
    }
    return true;
}

void SdlWindowPlatform::pollEvents(InputQueue& queue) {
    if (!m_renderer) {
        return;
    }
    const Uint32 ours = SDL_GetWindowID(m_window);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Another window of the process (a dialog a library opened) speaks for itself.
        const Uint32 from = windowOf(event);
        if (from != 0 && from != ours) {
            continue;
        }
        if (handleWindowKey(event)) {
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            const bool placed = what == SDL_WINDOWEVENT_MOVED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
            if (placed || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_EXPOSED) {
                fitFrameOnce();
            }
            // While a place waits for its frame, the window is not yet where the player left it.
            if (placed && m_fitShape.width <= 0 && m_restoreRect.width <= 0) {
                rememberWindowedRect();
            }
        }
        // The letterbox as it stands now: an earlier event of this poll may have resized it.
        const WindowMapping map = mapping();
        int windowW = 0;
        int windowH = 0;
        SDL_GetWindowSize(m_window, &windowW, &windowH);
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
