// The frames of a real time game from a fresh save (every pop a new best, so a save flush after
// almost every tap): the game launched headless, the menus walked by a script, then 47 seconds of
// six taps a second, each frame of play timed on the wall clock. The figures are the frame
// times over the play (median, p99, max) and over the frames that flushed the save. draw:1 also
// draws every frame with SDL's software renderer (headless runs skip drawing), as a window would;
// fsync_ms:N makes every fsync take N ms longer (a slow phone's flash or a busy disk).
// Writes the save into ./bench-frames/ of the working folder, on the disk a real save would use.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/random48.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/io/file_ops.h"
#include "engine/io/file_utils.h"
#include "engine/io/key_value_store.h"
#include "game/app/app_delegate.h"
#include "game/app/launch_options.h"
#include "game/data/game_data.h"

namespace {

// Title, daily reward, mode select, the time-prop panel, start.
const char* const kToTheGame =
    "wait 4\n"
    "tap-node name=claim\n"
    "wait 0.5\n"
    "tap-node name=single\n"
    "wait 1.5\n"
    "tap-node name=timeMode\n"
    "wait 1\n"
    "tap-node name=start\n"
    "wait 0.5\n";

// Six taps a second over the board in a scattered order that visits every cell.
const char* const kPlay =
    "repeat 47 as s\n"
    "  repeat 6 as k\n"
    "    tap {39 + 50 * ((6 * s + k) * 37 % 81 % 9)} {590 - 50 * ((6 * s + k) * 37 % 81 / 9)}\n"
    "    frames 9\n"
    "  end\n"
    "end\n";

std::atomic<int> g_fsyncDelayMs{0};

int slowFsync(int fd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(g_fsyncDelayMs.load()));
    return sf::systemFileOps().fsync(fd);
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Files written so far, where the store counts them apart from flush requests.
template <class Store>
long filesWritten(Store& store) {
    if constexpr (requires { store.writeCount(); }) {
        store.waitIdle();
        return store.writeCount();
    } else {
        return store.flushCount();
    }
}

bool runScript(const char* text, const std::function<void()>& step) {
    sf::ScriptError error;
    std::optional<sf::Script> script = sf::Script::parse(text, "bench", kDesignSize, error);
    if (!script) {
        std::fprintf(stderr, "%s\n", error.toString().c_str());
        return false;
    }
    sf::ScriptHost host;
    host.stepFrame = step;
    sf::ScriptRunner runner(std::move(*script), std::move(host));
    return runner.run() != sf::ScriptRunner::Outcome::Failed;
}

void BM_TimeGameFrames(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::current_path() / "bench-frames";
    g_fsyncDelayMs = static_cast<int>(state.range(1));
    sf::FileOps ops = sf::systemFileOps();
    ops.fsync = slowFsync;
    sf::setFileOps(&ops);
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        sf::FileUtils::setDataDir(dir.string());
        sf::Random48::forceSeed(7);
        useStarfoldDesignSize();
        std::vector<double> frames;
        std::vector<double> flushFrames;
        long flushes = 0;
        long written = 0;
        {
            std::unique_ptr<sf::Platform> platform = sf::createHeadlessPlatform(starfoldPlatform());
            AppDelegate app;
            if (!app.launch(platform.get())) {
                state.SkipWithError("launch failed");
                break;
            }
            sf::KeyValueStore& store = GAMEDATA::getInstance()->store();
            if (!runScript(kToTheGame, [&app] { app.stepFrame(); })) {
                state.SkipWithError("menu script failed");
                break;
            }
            const long flushesBefore = store.flushCount();
            const long writtenBefore = filesWritten(store);
            const bool draw = state.range(0) != 0;
            runScript(kPlay, [&] {
                const long before = store.flushCount();
                const auto start = std::chrono::steady_clock::now();
                app.stepFrame();
                if (draw) sf::Director::getInstance()->drawScene();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                frames.push_back(ms);
                if (store.flushCount() != before) flushFrames.push_back(ms);
            });
            flushes = store.flushCount() - flushesBefore;
            written = filesWritten(store) - writtenBefore;
            sf::Director::getInstance()->reset();
            platform->shutdown();
        }
        GAMEDATA::destroyInstance();
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["flushes"] = static_cast<double>(flushes);
        state.counters["files_written"] = static_cast<double>(written);
        state.counters["frame_median_ms"] = percentile(frames, 0.5);
        state.counters["frame_p99_ms"] = percentile(frames, 0.99);
        state.counters["frame_max_ms"] = percentile(frames, 1.0);
        state.counters["flush_frame_median_ms"] = percentile(flushFrames, 0.5);
        state.counters["flush_frame_max_ms"] = percentile(flushFrames, 1.0);
    }
    sf::setFileOps(nullptr);
}
BENCHMARK(BM_TimeGameFrames)
    ->ArgNames({"draw", "fsync_ms"})
    ->ArgsProduct({{0, 1}, {0, 20}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
