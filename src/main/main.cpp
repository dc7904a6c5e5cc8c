// The desktop entry point: reads the command line, picks a window or a headless platform, launches
// the game and either runs the window loop or steps fixed frames through an input script.
// Resources are looked for beside the program first (an installed tree, then a build tree), so an
// installed game moved elsewhere still finds its own.

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/random48.h"
#include "engine/core/renderer_mode.h"
#include "engine/core/startup_trace.h"
#include "engine/input/run_options.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/io/file_utils.h"
#include "engine/render/renderer.h"
#include "game/app/app_delegate.h"
#include "game/app/launch_options.h"
#include "game/frontend/first_pictures.h"

namespace {

constexpr int kExitBadUsage = 2;
constexpr int kExitScriptError = 2;

// The window's place between runs, beside the save.
constexpr const char* kWindowStateFile = "window.ini";
constexpr const char* kWindowIcon = "MainUi/icon.png";

#ifndef STARFOLD_INSTALLED_RES
#define STARFOLD_INSTALLED_RES "../share/starfold/res"
#endif

// The resource folder beside the running program: <prefix>/share/starfold/res for an installed
// game (the program in <prefix>/bin), <build>/res for a build tree (the program in <build>/src).
std::string resourcesBesideProgram() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    const std::filesystem::path dir = program.parent_path();
    for (const std::filesystem::path& candidate : {dir / STARFOLD_INSTALLED_RES, dir / ".." / "res"}) {
        if (std::filesystem::is_directory(candidate / "Config", ec)) {
            return std::filesystem::weakly_canonical(candidate, ec).string();
        }
    }
    return "";
}

std::string helpText(const std::string& program) {
    return sf::RunOptions::usage(program, starfoldProgram()) + "Save: " + sf::FileUtils::dataDirPath() +
           "/save.xml (delete it to start over; --data-dir DIR keeps another one)\n" +
           "Renderer: STARFOLD_RENDERER=auto|software|accelerated chooses it when --renderer does not\n" +
           "Resources: " + sf::FileUtils::resourceRoot() + "\n";
}

// STARFOLD_RENDERER (auto, software or accelerated) chooses a window's renderer unless the
// command line does; another value is set aside with a line on stderr.
std::optional<sf::RendererMode> rendererFromEnvironment() {
    const char* value = std::getenv("STARFOLD_RENDERER");
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::optional<sf::RendererMode> mode = sf::parseRendererMode(value);
    if (!mode) {
        std::fprintf(stderr, "starfold: ignoring STARFOLD_RENDERER=%s (auto, software or accelerated)\n", value);
    }
    return mode;
}

bool takeScreenshot(const std::string& path, bool withText, std::string& error) {
    sf::Director* director = sf::Director::getInstance();
    sf::Platform* platform = director->getPlatform();
    sf::Renderer* renderer = platform ? platform->getRenderer() : nullptr;
    if (!platform || !renderer) {
        error = "cannot write screenshot " + path + ": no platform";
        return false;
    }
    // Draw now even when nothing changed: the picture must be the current one.
    renderer->setTextHidden(!withText);
    director->drawScene();
    renderer->setTextHidden(false);
    const bool saved = platform->saveScreenshot(path, error);
    // The next frame on screen must show the text again.
    if (!withText) sf::Director::markDirty();
    return saved;
}

bool takeScreenshot(const std::string& path, std::string& error) { return takeScreenshot(path, true, error); }

// Steps one frame; in a window it also waits out the rest of the 1/60 s so the run can be watched.
class FrameStepper {
public:
    FrameStepper(AppDelegate& app, bool realTime) : m_app(app), m_realTime(realTime) {}
    void operator()() {
        m_app.stepFrame();
        if (!m_realTime) return;
        m_next += std::chrono::microseconds(16667);
        const auto now = std::chrono::steady_clock::now();
        if (m_next < now) m_next = now;
        std::this_thread::sleep_until(m_next);
    }

private:
    AppDelegate& m_app;
    bool m_realTime;
    std::chrono::steady_clock::time_point m_next = std::chrono::steady_clock::now();
};

// Fixed 1/60 s frames driven by the script and --frames, in a window or headless.
int runSteppedFrames(AppDelegate& app, const sf::RunOptions& options, std::unique_ptr<sf::Platform> platform) {
    std::optional<sf::Script> script;
    if (!options.scriptPath.empty()) {
        sf::ScriptError error;
        script = sf::Script::load(options.scriptPath, kDesignSize, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.toString().c_str());
            return kExitScriptError;
        }
    }
    if (!app.launch(platform.get())) {
        std::fprintf(stderr, "starfold: launch failed\n");
        return 1;
    }
    sf::Director* director = sf::Director::getInstance();
    FrameStepper step(app, !platform->isHeadless());
    if (script) {
        sf::ScriptHost host;
        host.stepFrame = [&step] { step(); };
        host.screenshot = [](const std::string& path, std::string& error) { return takeScreenshot(path, true, error); };
        host.screenshotWithoutText = [](const std::string& path, std::string& error) {
            return takeScreenshot(path, false, error);
        };
        host.shotsDir = options.shotsDir;
        sf::ScriptRunner runner(std::move(*script), std::move(host));
        if (runner.run() == sf::ScriptRunner::Outcome::Failed) {
            std::fprintf(stderr, "%s\n", runner.getError().c_str());
            director->reset();
            platform->shutdown();
            return kExitScriptError;
        }
    }
    // Without a script one frame shows the first picture.
    const long extra = options.frames.value_or(script ? 0 : 1);
    for (long i = 0; i < extra && !director->isEnding(); ++i) step();
    int status = 0;
    if (!options.screenshotPath.empty()) {
        std::string error;
        if (!takeScreenshot(options.screenshotPath, error)) {
            std::fprintf(stderr, "starfold: %s\n", error.c_str());
            status = 1;
        }
    }
    // Scenes go first: their textures belong to the platform's renderer.
    director->reset();
    platform->shutdown();
    return status;
}

}  // namespace

// Pictures are the game's big allocations (tens of kilobytes to a few megabytes each), made and
// freed as screens come and go. glibc raises its mmap threshold after the first such free, so
// later pictures land in the heap and their pages stay with the process once freed; and each
// decoding thread gets an arena of its own that keeps what it freed. A fixed threshold gives
// every picture its own mapping, returned on free, and one arena serves the few threads (they
// decode, they hardly allocate). Costs a mapping per picture, nothing a frame notices.
void tuneAllocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

int main(int argc, char** argv) {
    tuneAllocator();
    sf::StartupTrace::mark("main");
    // The save lives in the player's data folder under the game's own name.
    sf::FileUtils::setAppName("starfold");
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const sf::RunOptions::Program program = starfoldProgram();
    const std::optional<sf::RunOptions> parsed = sf::RunOptions::parse(args, program, error);
    if (!parsed) {
        std::fprintf(stderr, "starfold: %s\n%s", error.c_str(), sf::RunOptions::usage(argv[0], program).c_str());
        return kExitBadUsage;
    }
    const sf::RunOptions& options = *parsed;
    if (options.version) {
        std::printf("%s\n", sf::RunOptions::versionLine(program).c_str());
        return 0;
    }
    const char* resEnv = std::getenv("STARFOLD_RES_DIR");
    if (!options.resDir.empty()) {
        sf::FileUtils::setResourceRoot(options.resDir);
    } else if (resEnv == nullptr || *resEnv == '\0') {
        sf::FileUtils::setResourceRoot(resourcesBesideProgram());
    }
    // An absolute folder, so the save is found again whatever the working folder is later.
    if (!options.dataDir.empty()) sf::FileUtils::setDataDir(std::filesystem::absolute(options.dataDir).string());
    if (options.help) {
        std::fputs(helpText(argv[0]).c_str(), stdout);
        return 0;
    }
    if (options.seed) sf::Random48::forceSeed(*options.seed);
    if (!options.startMode.empty()) AppDelegate::setStartMode(startModeOf(options.startMode));

    // The platform's renderer takes the director's design size when it is made.
    useStarfoldDesignSize();
    sf::PlatformConfig config = starfoldPlatform();
    AppDelegate app;
    if (options.headless) return runSteppedFrames(app, options, sf::createHeadlessPlatform(config));

    config.fitToDisplay = true;
    config.renderer = options.renderer;
    config.rendererFromEnvironment = rendererFromEnvironment();
    config.windowStatePath = sf::FileUtils::dataDir() + "/" + kWindowStateFile;
    config.iconPath = kWindowIcon;
    config.firstPictures = firstScreenPictures();
    std::unique_ptr<sf::Platform> window = sf::createWindowPlatform(config);
    sf::StartupTrace::mark("window");
    if (!window) {
        // Nothing a person could see: no display, or SDL fell back to a driver that shows nothing.
        std::fprintf(stderr, "no display: run with --headless\n");
        return 1;
    }
    if (!options.scriptPath.empty() || options.frames || !options.screenshotPath.empty()) {
        // Scripted or bounded runs step like headless ones, shown in the window at 60 fps.
        return runSteppedFrames(app, options, std::move(window));
    }
    const int status = app.run(window.get());
    sf::Director::getInstance()->reset();
    return status;
}
