// Window SDL platform: a resizable window showing the whole design area letterboxed and sharp
// on high-density screens (drawing happens at the drawable's full pixel size), SDL events
// turned into engine input, and the SDL_mixer audio engine when a device opens (opened on a
// thread of its own once the first frame is on screen, so neither the opening, the decoding of
// the sounds nor SDL's teardown after a failed open holds up the first picture).
// On request it opens at the largest size of the design's shape that fits the display's usable
// area, centred, and comes back where the player left it (place, size, fullscreen) when that
// still fits a display. F11 and Alt+Enter switch desktop fullscreen; the pointer is a hand over
// tappable items; the window carries the game's title and icon. Its renderer is chosen from what
// the machine offers (renderer_choice.h), and a device reset makes every texture again. While
// nothing moves the loop waits in SDL's event wait; with SDL's software renderer a frame that
// changed in one place is redrawn and sent to the screen there alone (the whole frame after a
// resize or an uncover).
// Limits: no vsync (the application loop sleeps to 60 fps); one window; the window's place is
// kept when the run ends and at each fullscreen switch, so a killed run forgets a later move.
// Only a real video driver counts: SDL's offscreen and dummy drivers show nothing, so the
// platform refuses them. Depends on: SDL2 (video, render, events, mouse), sdl_events,
// sdl_media, sdl_audio, sdl_renderer, engine/core/platform_window_state, engine/io.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/audio/audio_startup.h"
#include "engine/backend/renderer_choice.h"
#include "engine/backend/sdl_audio.h"
#include "engine/backend/sdl_gpu_probe.h"
#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/background_work.h"
#include "engine/core/director.h"
#include "engine/core/platform_window_state.h"
#include "engine/core/startup_trace.h"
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

// The GL_RENDERER of the renderer just made: "" when it is not a GL one.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::strncmp(info.name, "opengl", 6) != 0 ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return "";
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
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
    // Decoding needs no display: the first screens' pictures decode while SDL reaches the X
    // server and the window opens.
    installSdlMedia();
    TextureCache& textures = TextureCache::getInstance();
    textures.setWaitForLoads(false);
    textures.prefetch(config.firstPictures);
    // However fast those decode, the first frame goes to the screen before their completions
    // build anything: the loading screen is cheap to draw, the title behind it is not.
    textures.holdCompletionsUntilPresent();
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
    MissingAssets::registerDumpProvider();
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
    makeRenderer(config);
    if (m_sdlRenderer == nullptr) {
        std::fprintf(stderr, "window: cannot make a renderer: %s\n", SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    m_drawsIntoWindow = SDL_GetRendererInfo(m_sdlRenderer, &info) == 0 && info.name != nullptr &&
                        std::strcmp(info.name, "software") == 0;
    m_arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, design.width, design.height);
    registerRendererDump(m_choice, m_rendererDriver);
    AudioStartup::deferUntilFirstFrame(makeSdlAudioEngine);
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

void SdlWindowPlatform::makeRenderer(const PlatformConfig& config) {
    m_choice = chooseRenderer(config.renderer, config.rendererFromEnvironment, [this] { return probeGpu(m_window); });
    if (m_choice.mode == RendererMode::Accelerated) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Mesa's software GL also keeps drawing into the window's first size after a resize or
        // fullscreen, one more reason it never stands in for a GPU.
        m_choice = settleRenderer(m_choice, m_sdlRenderer != nullptr ? std::optional(glRendererName(m_sdlRenderer))
                                                                     : std::nullopt);
        if (m_sdlRenderer != nullptr && m_choice.mode == RendererMode::Software) {
            SDL_DestroyRenderer(m_sdlRenderer);
            m_sdlRenderer = nullptr;
        }
    }
    if (m_sdlRenderer == nullptr) {
        // Left to itself, SDL makes a hidden GL window and context to decide how to show the
        // software renderer's frames on Linux: the very cost the choice above avoids. The
        // window's own framebuffer (shared memory on X) is the one meant.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    m_rendererDriver = m_sdlRenderer != nullptr && SDL_GetRendererInfo(m_sdlRenderer, &info) == 0 && info.name != nullptr
                           ? info.name
                           : "";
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
    if (m_renderer) {
        unregisterRendererDump();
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
        AudioStartup::cancel();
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
    AudioStartup::poll();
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
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            // Every texture is made again, render targets drawn again, before the next frame shows.
            m_renderer->rendererLost();
            m_renderer->forgetFrame();
            Director::markScreenLost();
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
            // What the screen shows may no longer be the last frame: it is drawn whole again.
            if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESIZED ||
                what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN ||
                what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) {
                m_renderer->forgetFrame();
                Director::markScreenLost();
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
    StartupTrace::presented();
    TextureCache::getInstance().framePresented();
    AudioStartup::framePresented();
}

bool SdlWindowPlatform::beginPartFrame(const Rect& area) {
    if (!m_renderer || !m_drawsIntoWindow || m_captureNext) {
        return false;
    }
    return m_renderer->beginPart(area);
}

void SdlWindowPlatform::endPartFrame() {
    m_renderer->endFrame();
    // The software renderer draws straight into the window's surface: once its queued calls
    // are done, the changed rectangle alone is sent to the screen.
    SDL_RenderFlush(m_sdlRenderer);
    const SDL_Rect& part = m_renderer->partRect();
    if (SDL_UpdateWindowSurfaceRects(m_window, &part, 1) != 0) {
        SDL_RenderPresent(m_sdlRenderer);
    }
}

void SdlWindowPlatform::waitForInput(FrameClock& clock, FrameClock::TimePoint until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - clock.now()).count();
    if (left <= 0) {
        return;
    }
    // A null event leaves what arrived in the queue for pollEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(left, 60 * 1000)));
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
