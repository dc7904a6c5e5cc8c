// The busiest real frames: a time game in a window, with the real resources and the renderer the
// platform picks, played by taps all over the board six times a second for 20 s (pops, special
// pieces, combos, particles, the clock). Each frame's work (events, update, draw, present) is
// timed; the counters are its median, 99th percentile and maximum in milliseconds, and the share
// of frames over the 16.7 ms budget. Needs a display: run it under
//   xvfb-run -s "-screen 0 720x1280x24" build/release/bench/bench_window_frames

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/io/file_utils.h"
#include "engine/render/texture_cache.h"
#include "game/app/app_delegate.h"
#include "game/app/launch_options.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

// A player with coins to spare who has claimed today's login reward, so no pop-up is in the way.
std::string claimedSave() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int today = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<save version=\"1\">\n"
           "\t<int key=\"isFirstGame\">1</int>\n\t<int key=\"clientStartTime\">3</int>\n"
           "\t<string key=\"playerName\">Bench</string>\n\t<int key=\"dailyLandTime\">" +
           std::to_string(today) +
           "</int>\n"
           "\t<int key=\"dailyRewardNum\">2</int>\n\t<int key=\"firstExp\">1</int>\n"
           "\t<int key=\"coin\">99999</int>\n\t<int key=\"diamond\">9999</int>\n\t<int key=\"physical\">5</int>\n"
           "</save>\n";
}

// From the title to a running time game. Frames step faster than the boot decodes its
// pictures on a busy machine, so the title gets a few seconds to come up.
constexpr const char* kToTimeGame =
    "wait 4\ntap-node name=single\nwait 1\ntap-node name=timeMode\nwait 1.5\ntap-node name=start\nwait 3\n";

// Twenty seconds of taps, one every ten frames, visiting every cell in a scattered order.
std::string tapsAllOver() {
    return "repeat 120 as n\n"
           "  tap {39 + 50 * (n * 37 % 81 % 9)} {590 - 50 * (n * 37 % 81 / 9)}\n"
           "  frames 9\n"
           "end\n";
}

bool runScript(const std::string& text, const std::function<void()>& step, std::string& error) {
    sf::ScriptError parseError;
    std::optional<sf::Script> script = sf::Script::parse(text, "bench", kDesignSize, parseError);
    if (!script) {
        error = parseError.toString();
        return false;
    }
    sf::ScriptHost host;
    host.stepFrame = step;
    sf::ScriptRunner runner(std::move(*script), std::move(host));
    if (runner.run() == sf::ScriptRunner::Outcome::Failed) {
        error = runner.getError();
        return false;
    }
    return true;
}

double percentile(std::vector<double> sorted, double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

void WindowTimeGameFrames(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no display: run this benchmark under xvfb-run");
        for (auto _ : state) {
        }
        return;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("starfold_bench_time_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    std::ofstream(data / "save.xml") << claimedSave();
    if (const char* res = std::getenv("STARFOLD_RES_DIR"); res == nullptr || *res == '\0') {
        sf::FileUtils::setResourceRoot(STARFOLD_RES_DIR);
    }
    sf::FileUtils::setDataDir(data.string());

    std::vector<double> frames;
    for (auto _ : state) {
        useStarfoldDesignSize();
        sf::PlatformConfig config = starfoldPlatform();
        config.fitToDisplay = true;
        std::unique_ptr<sf::Platform> platform = sf::createWindowPlatform(config);
        if (!platform) {
            state.SkipWithError("the window did not open");
            break;
        }
        AppDelegate app;
        if (!app.launch(platform.get())) {
            state.SkipWithError("the game did not launch");
            break;
        }
        std::string error;
        if (!runScript(kToTimeGame, [&app] { app.stepFrame(); }, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool played = runScript(
            tapsAllOver(),
            [&app, &frames] {
                const auto before = std::chrono::steady_clock::now();
                app.stepFrame();
                frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                                     .count());
            },
            error);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        sf::Director::getInstance()->reset();
        platform->shutdown();
        if (!played) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = percentile(frames, 0.5);
        state.counters["p99_ms"] = percentile(frames, 0.99);
        state.counters["max_ms"] = frames.back();
        const auto over = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kBudgetMs; });
        state.counters["over_budget"] = static_cast<double>(over) / static_cast<double>(frames.size());
    }
    sf::TextureCache::getInstance().removeAllTextures();
    std::filesystem::remove_all(data);
}
BENCHMARK(WindowTimeGameFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
