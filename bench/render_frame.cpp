// Frame cost of the renderer. BusyFrame: 500 sprites (a fifth of them turned, so both the
// rectangle and the triangle paths run), two 200-particle bursts and 20 labels drawn through
// SDL's software renderer into the offscreen surface; the "budget" counter is the share of the
// 16.7 ms frame. UnchangedBusyFrame: the same frame asked for again with nothing changed, which
// records and compares its draw list and presents nothing. StillWindowCpuShare: the real
// application loop showing a still screen in a window for three seconds after a second of
// start-up (needs a display: run under xvfb-run without one); "cpu_share" is the process's CPU
// time over wall time, "presented" the frames presented meanwhile. Arg 1: one sprite pulses
// like the title's button (up and back in 0.4 s, then 3 s of rest).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl_media.h"
#include "engine/core/actions.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/io/file_utils.h"
#include "engine/render/label.h"
#include "engine/render/media.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

// A resource folder with one 40 x 40 star picture and the font.
std::string makeResources() {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("starfold_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "fonts");
    std::filesystem::create_directories(root / "Star");
    std::error_code ignored;
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "fonts" / "DejaVuSans.ttf",
                               std::filesystem::copy_options::overwrite_existing, ignored);
    sf::Image star;
    star.width = 40;
    star.height = 40;
    star.rgba.assign(40 * 40 * 4, 0);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int dx = x - 20;
            const int dy = y - 20;
            std::uint8_t* p = star.pixel(x, y);
            const bool inside = dx * dx + dy * dy < 400;
            p[0] = 250;
            p[1] = static_cast<std::uint8_t>(120 + x * 3);
            p[2] = 80;
            p[3] = inside ? 255 : 0;
        }
    }
    sf::installSdlMedia();
    sf::imageCodec()->writePng((root / "Star" / "star.png").string(), star);
    sf::FileUtils::setResourceRoot(root.string());
    return root.string();
}

// Parts of the busy frame, so a slow frame can be traced to its cause.
enum Parts { kSprites = 1, kTurned = 2, kParticles = 4, kLabels = 8, kAll = 15 };

sf::Scene* busyScene(int parts = kAll) {
    sf::Scene* scene = sf::Scene::create();
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % range);
    };
    for (int i = 0; i < 500; ++i) {
        const bool turned = i % 5 == 0;
        if (!(parts & (turned ? kTurned : kSprites))) {
            continue;
        }
        sf::Sprite* sprite = sf::Sprite::create("Star/star.png");
        sprite->setPosition(next(480), next(800));
        if (turned) {
            sprite->setRotation(next(360));
        }
        if (i % 10 == 1) {
            sprite->setOpacity(static_cast<std::uint8_t>(155 + next(100)));
        }
        scene->addChild(sprite);
    }
    for (int b = 0; b < 2 && (parts & kParticles); ++b) {
        sf::ParticleExplosion* burst = sf::ParticleExplosion::createWithTotalParticles(200);
        burst->setTexture("Star/star.png");
        burst->setLife(1000.0f);
        burst->setSpeed(60.0f);
        burst->setAutoRemoveOnFinish(false);
        burst->setPosition(160.0f + 160.0f * static_cast<float>(b), 400.0f);
        scene->addChild(burst, 10);
    }
    for (int i = 0; i < 20 && (parts & kLabels); ++i) {
        sf::Label* label = sf::Label::createWithSystemFont("Score " + std::to_string(i * 1234), "Arial", 20.0f);
        label->setPosition(120.0f + 240.0f * static_cast<float>(i % 2), 40.0f + 38.0f * static_cast<float>(i / 2));
        scene->addChild(label, 20);
    }
    return scene;
}

void BusyFrame(benchmark::State& state) {
    const std::string root = makeResources();
    sf::Director* director = sf::Director::getInstance();
    director->reset();
    sf::SdlHeadlessPlatform platform;
    director->setPlatform(&platform);
    director->runWithScene(busyScene(static_cast<int>(state.range(0))));
    // Let the bursts emit every particle.
    for (int i = 0; i < 12; ++i) {
        director->stepFrame(1.0f / 60.0f);
    }
    int drawCalls = 0;
    for (auto _ : state) {
        sf::Director::markDirty();
        director->drawScene();
        drawCalls = platform.getRenderer()->drawCallCount();
    }
    state.counters["draw_calls"] = drawCalls;
    // Seconds per frame over the budget's seconds per frame.
    state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetMs / 1000.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    director->reset();
    director->setPlatform(nullptr);
    sf::TextureCache::getInstance().removeAllTextures();
    std::filesystem::remove_all(root);
}
// Arg: which parts are drawn (15 = the whole busy frame; 1 upright sprites, 2 turned sprites,
// 4 particles, 8 labels).
BENCHMARK(BusyFrame)->Arg(kAll)->Arg(kSprites)->Arg(kTurned)->Arg(kParticles)->Arg(kLabels)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void UnchangedBusyFrame(benchmark::State& state) {
    const std::string root = makeResources();
    sf::Director* director = sf::Director::getInstance();
    director->reset();
    sf::SdlHeadlessPlatform platform;
    director->setPlatform(&platform);
    director->runWithScene(busyScene());
    for (int i = 0; i < 12; ++i) {
        director->stepFrame(1.0f / 60.0f);
    }
    // The bursts stand still from here on: the list stays the same.
    director->pause();
    director->drawSceneIfChanged();
    const std::uint64_t presented = director->getPresentedFrames();
    for (auto _ : state) {
        sf::Director::markDirty();
        benchmark::DoNotOptimize(director->drawSceneIfChanged());
    }
    state.counters["presented"] = static_cast<double>(director->getPresentedFrames() - presented);
    director->resume();
    director->reset();
    director->setPlatform(nullptr);
    sf::TextureCache::getInstance().removeAllTextures();
    std::filesystem::remove_all(root);
}
BENCHMARK(UnchangedBusyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6 +
           static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Shows a still screen; measures CPU and wall time from 1 s (after loading and the first
// frames) to 4 s, then ends the run.
class StillApp : public sf::Application {
public:
    explicit StillApp(bool pulse) : m_pulse(pulse) {}
    double cpuStart = 0.0;
    double wallStart = 0.0;
    double share = 0.0;
    std::uint64_t presentedStart = 0;
    std::uint64_t presented = 0;

    bool applicationDidFinishLaunching() override {
        sf::Scene* scene = busyScene();
        // Nothing moves: drop the bursts so the picture stays still.
        scene->removeAllChildren();
        for (int i = 0; i < 60; ++i) {
            sf::Sprite* sprite = sf::Sprite::create("Star/star.png");
            sprite->setPosition(40.0f + 60.0f * static_cast<float>(i % 8), 60.0f + 90.0f * static_cast<float>(i / 8));
            scene->addChild(sprite);
        }
        scene->addChild(sf::Label::createWithSystemFont("A still screen", "Arial", 30.0f));
        if (m_pulse) {
            sf::Sprite* button = sf::Sprite::create("Star/star.png");
            button->setPosition(240.0f, 200.0f);
            button->setScale(2.0f);
            button->runAction(sf::RepeatForever::create(sf::Sequence::create(
                {sf::ScaleTo::create(0.15f, 2.2f), sf::ScaleTo::create(0.15f, 2.0f), sf::ScaleTo::create(0.05f, 2.1f),
                 sf::ScaleTo::create(0.05f, 2.0f), sf::DelayTime::create(3.0f)})));
            scene->addChild(button);
        }
        scene->scheduleOnce(
            [this](float) {
                cpuStart = cpuSeconds();
                wallStart = wallSeconds();
                presentedStart = sf::Director::getInstance()->getPresentedFrames();
            },
            1.0f, "start");
        scene->scheduleOnce(
            [this](float) {
                share = (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart);
                presented = sf::Director::getInstance()->getPresentedFrames() - presentedStart;
                sf::Director::getInstance()->end();
            },
            4.0f, "end");
        sf::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { sf::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { sf::Director::getInstance()->startAnimation(); }

private:
    bool m_pulse = false;
};

void StillWindowCpuShare(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no display: run this benchmark under xvfb-run");
        for (auto _ : state) {
        }
        return;
    }
    const std::string root = makeResources();
    sf::Director* director = sf::Director::getInstance();
    director->reset();
    double share = 0.0;
    std::uint64_t presented = 0;
    for (auto _ : state) {
        sf::SdlWindowPlatform platform;
        if (!platform.ok()) {
            state.SkipWithError("the window did not open");
            break;
        }
        StillApp app(state.range(0) != 0);
        const double start = wallSeconds();
        app.run(&platform);
        share = app.share;
        presented = app.presented;
        state.SetIterationTime(wallSeconds() - start);
    }
    state.counters["cpu_share"] = share;
    state.counters["presented"] = static_cast<double>(presented);
    director->reset();
    director->setPlatform(nullptr);
    sf::TextureCache::getInstance().removeAllTextures();
    std::filesystem::remove_all(root);
}
BENCHMARK(StillWindowCpuShare)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
