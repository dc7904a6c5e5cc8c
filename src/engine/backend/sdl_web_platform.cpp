// Browser SDL platform (WebAssembly through emscripten): the page's canvas as the window, the
// browser's animation frame as the frame clock, IndexedDB as the save's disk.
// - Nothing blocks or sleeps: each browser frame runs the fixed 1/60 s logic steps that are due
//   (a few at most after a stall), then draws if the picture changed.
// - No worker threads: textures decode on the main thread, a slice of each frame at a time.
// - Touch: the first finger down is the game's touch; other fingers are ignored until it lifts.
//   Escape (and the page's back gesture, through starfold_back_key) is the back key.
// - The tab hidden is the background event (handled at once, since a hidden tab gets no frames);
//   shown again is the foreground.
// - Sound: browsers keep audio suspended until the first touch or key; the page resumes it then.
// - The data folder is an IDBFS mount: read back before launch, written out after every replace.
// - Typing and the clipboard go through the page (sdl_web_typing.cpp): a hidden input brings up
//   the phone's keyboard, and clipboard text read later arrives as a paste event.
// Limits: one canvas ("#canvas"); WebGL through SDL's GLES2 renderer (the software renderer when
// WebGL is missing); quitting stops the loop and tells the page. Depends on: SDL2, emscripten's
// html5 and IDBFS, sdl_events, sdl_media, sdl_audio, sdl_renderer, sdl_web_typing.

#ifdef __EMSCRIPTEN__

#include "engine/backend/sdl_web_platform.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/backend/renderer_choice.h"
#include "engine/backend/sdl_audio.h"
#include "engine/backend/sdl_events.h"
#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_web_typing.h"
#include "engine/core/application.h"
#include "engine/core/background_work.h"
#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/state_dump.h"
#include "engine/input/input_queue.h"
#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"
#include "engine/render/missing_assets.h"
#include "engine/render/texture_cache.h"

// The page's side of the storage: mount and read back, then write out, one sync at a time (IDBFS
// warns when two overlap). Module.starfoldStorage tells the page and the tests where it stands.
EM_JS(void, sfWebMountStorage, (const char* folder), {
    var path = UTF8ToString(folder);
    var state = Module.starfoldStorage = {ready: false, syncing: false, again: false, synced: 0, failed: 0};
    try { FS.mkdir(path); } catch (e) { /* already there */ }
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
        if (err) console.warn('starfold: the stored save could not be read (' + err + '); starting fresh');
        state.ready = true;
    });
});

EM_JS(int, sfWebStorageReady, (), { return Module.starfoldStorage && Module.starfoldStorage.ready ? 1 : 0; });

EM_JS(void, sfWebPersist, (), {
    var state = Module.starfoldStorage;
    if (!state || !state.ready) return;
    if (state.syncing) { state.again = true; return; }
    state.syncing = true;
    var run = function() {
        FS.syncfs(false, function(err) {
            if (err) { state.failed++; console.error('starfold: the save could not be stored: ' + err); }
            else state.synced++;
            if (state.again) { state.again = false; run(); } else state.syncing = false;
        });
    };
    run();
});

EM_JS(void, sfWebNotifyPage, (const char* what), {
    if (Module.starfoldEvent) Module.starfoldEvent(UTF8ToString(what));
});

namespace sf {
namespace {

constexpr int kMaxCatchUpFrames = 5;
// Decoding pictures may take this much of a frame; at least one decodes every frame.
constexpr double kDecodeSliceSeconds = 0.008;
// Background work (the solver) shares the frame with drawing: a few milliseconds a frame.
constexpr double kWorkSliceSeconds = 0.004;
// A frame this late (a hidden tab, a debugger stop) restarts the clock instead of catching up.
constexpr double kStallSeconds = 0.25;

class SdlWebPlatform final : public Platform {
public:
    explicit SdlWebPlatform(const std::string& title);
    ~SdlWebPlatform() override { shutdown(); }

    bool ok() const { return m_renderer != nullptr; }
    void pollEvents(InputQueue& queue) override;
    Renderer* getRenderer() override { return m_renderer.get(); }
    void beginFrame() override {
        if (m_renderer) m_renderer->beginFrame();
    }
    void endFrame() override;
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return false; }
    void shutdown() override;
    void setTextInputActive(bool active) override;
    bool setClipboardText(const std::string& text) override { return web::copyText(text); }
    std::optional<std::string> getClipboardText() override { return web::pasteText(); }

    WindowMapping mapping();

private:
    // True for events of fingers other than the game's touch.
    bool isExtraFinger(const SDL_Event& event);
    // Tab hidden or shown: the background and foreground events, each once.
    bool translateVisibility(const SDL_Event& event, InputQueue& queue);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    SdlEventTranslator m_translator;
    std::optional<SDL_FingerID> m_primaryFinger;
    bool m_hidden = false;
    bool m_captureNext = false;
    std::optional<Image> m_captured;
};

SdlWebPlatform::SdlWebPlatform(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "web: cannot start SDL video: %s\n", SDL_GetError());
        return;
    }
    installSdlMedia();
    MissingAssets::registerDumpProvider();
    TextureCache::getInstance().setWaitForLoads(false);
    TextureCache::getInstance().setMainThreadDecodeBudget(kDecodeSliceSeconds);
    BackgroundWork::getInstance().setWaitForWork(false);
    BackgroundWork::getInstance().setSliceBudget(kWorkSliceSeconds);
    const Size design = Director::getInstance()->getWinSize();
    // The page sizes the canvas with CSS; a resizable window follows it, at the device's pixels.
    m_window = SDL_CreateWindow(title.empty() ? nullptr : title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                static_cast<int>(design.width), static_cast<int>(design.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr) {
        std::fprintf(stderr, "web: cannot use the canvas: %s\n", SDL_GetError());
        return;
    }
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m_sdlRenderer == nullptr) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_sdlRenderer == nullptr) {
        std::fprintf(stderr, "web: cannot draw on the canvas: %s\n", SDL_GetError());
        return;
    }
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, design.width, design.height);
    SDL_RendererInfo info{};
    const bool accelerated = SDL_GetRendererInfo(m_sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    registerRendererDump(accelerated ? RendererChoice{RendererMode::Accelerated, "the browser's WebGL"}
                                     : RendererChoice{RendererMode::Software, "the browser offers no WebGL"},
                         info.name != nullptr ? info.name : "");
    installSdlAudio();
    web::installTyping();
}

void SdlWebPlatform::setTextInputActive(bool active) {
    // SDL types the keys the page's input does not see (a desktop player clicked elsewhere).
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    web::setTyping(active);
}

void SdlWebPlatform::shutdown() {
    if (m_renderer) unregisterRendererDump();
    m_renderer.reset();
    if (m_sdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_sdlRenderer);
        m_sdlRenderer = nullptr;
    }
    if (m_window != nullptr) {
        AudioEngine::install(nullptr);
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
}

WindowMapping SdlWebPlatform::mapping() {
    if (!m_renderer) return WindowMapping();
    return windowMapping(m_window, *m_renderer, Director::getInstance()->getWinSize());
}

bool SdlWebPlatform::isExtraFinger(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            if (m_primaryFinger) return true;
            m_primaryFinger = event.tfinger.fingerId;
            return false;
        case SDL_FINGERMOTION:
            return !m_primaryFinger || *m_primaryFinger != event.tfinger.fingerId;
        case SDL_FINGERUP:
            if (!m_primaryFinger || *m_primaryFinger != event.tfinger.fingerId) return true;
            m_primaryFinger.reset();
            return false;
        default:
            return false;
    }
}

bool SdlWebPlatform::translateVisibility(const SDL_Event& event, InputQueue& queue) {
    if (event.type != SDL_WINDOWEVENT) return false;
    const bool hidden = event.window.event == SDL_WINDOWEVENT_HIDDEN;
    if (!hidden && event.window.event != SDL_WINDOWEVENT_SHOWN) return false;
    if (hidden != m_hidden) {
        m_hidden = hidden;
        queue.push(InputEvent::of(hidden ? InputEvent::Type::Background : InputEvent::Type::Foreground));
    }
    return true;
}

void SdlWebPlatform::pollEvents(InputQueue& queue) {
    if (!m_renderer) return;
    const WindowMapping map = mapping();
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (isExtraFinger(event) || translateVisibility(event, queue)) continue;
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            // A lost WebGL context: every texture is made again before the next frame shows.
            m_renderer->rendererLost();
            continue;
        }
        if (m_translator.translate(event, map, static_cast<float>(windowW), static_cast<float>(windowH), queue)) {
            Director::markDirty();
        }
    }
}

void SdlWebPlatform::endFrame() {
    if (!m_renderer) return;
    m_renderer->endFrame();
    if (m_captureNext) {
        // The drawing buffer is only defined until the browser composites it.
        m_captured = m_renderer->readPixels();
        m_captureNext = false;
    }
    SDL_RenderPresent(m_sdlRenderer);
}

bool SdlWebPlatform::saveScreenshot(const std::string& path, std::string& error) {
    if (!m_renderer) {
        error = "cannot write screenshot " + path + ": no canvas";
        return false;
    }
    m_captureNext = true;
    m_captured.reset();
    Director::getInstance()->drawScene();
    m_captureNext = false;
    return writeScreenshotPng(m_captured, path, error);
}

// The running program, reached from the browser's callbacks.
struct WebRun {
    Application* app = nullptr;
    WebRunConfig config;
    std::unique_ptr<SdlWebPlatform> platform;
    bool launched = false;
    bool stopped = false;
    double last = 0.0;
    double behind = 0.0;
};

WebRun g_run;

void persistChangedFile(const std::string& path) {
    // Only the data folder is stored; anything else stays in memory.
    const std::string& folder = g_run.config.dataDir;
    if (path.compare(0, folder.size(), folder) == 0) sfWebPersist();
}

void stop(const char* why) {
    g_run.stopped = true;
    emscripten_cancel_main_loop();
    sfWebNotifyPage(why);
}

bool launch() {
    g_run.platform = std::make_unique<SdlWebPlatform>(g_run.config.title);
    if (!g_run.platform->ok()) {
        stop("no-canvas");
        return false;
    }
    setFileChangedHook(persistChangedFile);
    if (!g_run.app->launch(g_run.platform.get())) {
        std::fprintf(stderr, "web: launch failed\n");
        stop("launch-failed");
        return false;
    }
    g_run.launched = true;
    g_run.last = emscripten_get_now() / 1000.0;
    sfWebNotifyPage("launched");
    return true;
}

void frame() {
    if (g_run.stopped) return;
    if (!g_run.launched) {
        // The stored save must be back in the data folder before the game reads it.
        if (sfWebStorageReady() == 0 || !launch()) return;
    }
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    const double now = emscripten_get_now() / 1000.0;
    double elapsed = now - g_run.last;
    g_run.last = now;
    if (elapsed > kStallSeconds || elapsed < 0.0) elapsed = interval;
    g_run.behind += elapsed;
    g_run.platform->pollEvents(*director->getInputQueue());
    int steps = 0;
    // A frame a little early still counts: display refresh jitters around 1/60 s.
    while (g_run.behind >= interval * 0.75 && steps < kMaxCatchUpFrames) {
        director->stepFrame(static_cast<float>(interval));
        g_run.behind -= interval;
        ++steps;
    }
    if (steps == kMaxCatchUpFrames) g_run.behind = 0.0;
    if (director->isEnding()) {
        director->reset();
        g_run.platform->shutdown();
        stop("ended");
        return;
    }
    if (director->isAnimating() && Director::isFrameDirty()) director->drawSceneIfChanged();
}

}  // namespace

void runInBrowser(Application& app, const WebRunConfig& config) {
    g_run.app = &app;
    g_run.config = config;
    FileUtils::setResourceRoot(config.resourceDir);
    FileUtils::setDataDir(config.dataDir);
    sfWebMountStorage(config.dataDir.c_str());
    // 0: the browser's own frame rate (requestAnimationFrame); 1: main()'s locals stay alive.
    emscripten_set_main_loop(frame, 0, 1);
}

}  // namespace sf

// Hooks for the page and the browser tests. Their names are the page's and the tests' side of
// this contract, so they keep the game's prefix.
extern "C" {

// The same JSON picture as the desktop's `dump` script command.
EMSCRIPTEN_KEEPALIVE const char* starfold_state_dump() {
    static std::string text;
    text = sf::StateDump::build().dump();
    return text.c_str();
}

// The page's back gesture (history pop) as the device back key.
EMSCRIPTEN_KEEPALIVE void starfold_back_key() {
    if (sf::g_run.launched) sf::Director::getInstance()->getInputQueue()->pushKey(sf::KeyCode::Back);
}

// The tab's visibility, straight from the page: a hidden tab gets no frames, so the background
// step runs now instead of waiting for the next frame.
EMSCRIPTEN_KEEPALIVE void starfold_visibility(int hidden) {
    if (!sf::g_run.launched || sf::g_run.stopped) return;
    sf::Director* director = sf::Director::getInstance();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = hidden != 0 ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    SDL_PushEvent(&event);
    if (hidden != 0) {
        sf::g_run.platform->pollEvents(*director->getInputQueue());
        director->stepFrame(0.0f);
    }
}

// Where the design area sits in the canvas, in CSS pixels: {"scale", "offsetX", "offsetY"}.
EMSCRIPTEN_KEEPALIVE const char* starfold_view() {
    static std::string text;
    if (!sf::g_run.launched) return "null";
    const sf::WindowMapping map = sf::g_run.platform->mapping();
    text = "{\"scale\":" + std::to_string(map.scale) + ",\"offsetX\":" + std::to_string(map.offsetX) +
           ",\"offsetY\":" + std::to_string(map.offsetY) + "}";
    return text.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
