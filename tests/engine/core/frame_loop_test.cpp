// The real-time loop of a window run on a clock moved by hand: one logic step per frame of
// time while something runs every frame, at most five caught up after a stall (the rest of the
// backlog is dropped), a frame drawn only when its picture changed, and while nothing is due a
// wait for the next timer or for input instead of a wake-up every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/frame_clock.h"
#include "engine/core/node.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace sf {
namespace {

using std::chrono::milliseconds;

class NoDrawRenderer final : public Renderer {
public:
    float contentScale() const override { return 1.0f; }
    void beginFrame() override {}
    void endFrame() override {}
    void drawQuad(Texture*, const Vertex (&)[4], BlendMode) override {}
    void drawTriangles(Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
    void setClip(const ClipRect*) override {}
    bool beginTarget(Texture&) override { return false; }
    void endTarget() override {}
    std::optional<Image> readPixels() override { return std::nullopt; }
    int drawCallCount() const override { return 0; }
};

// A node that draws: a 10 x 10 flat square at its position.
class Dot final : public Node {
public:
    SF_CREATE_FUNC(Dot)
    void draw(Renderer& renderer, const AffineTransform& world) override {
        Vertex corners[4];
        const Vec2 at[4] = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = world.apply(at[i]);
            corners[i].x = p.x;
            corners[i].y = p.y;
        }
        renderer.drawQuad(nullptr, corners, BlendMode::Normal);
    }
};

// A window-like platform: each logic step polls it once, each drawn frame begins on it.
class CountingPlatform final : public Platform {
public:
    void pollEvents(InputQueue&) override {
        ++steps;
        if (changeOnStep.count(steps) && moving) moving->setPositionX(moving->getPositionX() + 1.0f);
    }
    // Input that arrives while the loop waits ends the wait at that moment.
    void waitForInput(FrameClock& clock, FrameClock::TimePoint until) override {
        ++waits;
        if (inputAt && *inputAt < until && *inputAt > clock.now()) {
            clock.sleepUntil(*inputAt);
            inputAt.reset();
            changeOnStep.insert(steps + 1);
            return;
        }
        clock.sleepUntil(until);
    }
    Renderer* getRenderer() override { return &renderer; }
    void beginFrame() override {
        drawnAfterStep.push_back(steps);
        drawnAtFrame.push_back(Director::getInstance()->getTotalFrames());
    }
    void endFrame() override {}
    bool saveScreenshot(const std::string&, std::string&) override { return false; }
    bool isHeadless() const override { return false; }

    NoDrawRenderer renderer;
    int steps = 0;
    std::set<int> changeOnStep;  // the logic steps whose input moves a node
    Node* moving = nullptr;
    std::vector<int> drawnAfterStep;
    std::vector<std::uint64_t> drawnAtFrame;
    std::optional<std::chrono::steady_clock::time_point> inputAt;
    int waits = 0;
};

// Time passes only when the loop sleeps: up to the deadline, plus a stall after chosen sleeps.
class HandClock final : public FrameClock {
public:
    TimePoint now() override { return m_now; }
    void sleepUntil(TimePoint when) override {
        // How far game time is from the clock as the loop goes to sleep.
        const double clockTime = std::chrono::duration<double>(m_now - kStart).count();
        worstLag = std::max(worstLag, std::abs(clockTime - Director::getInstance()->getGameTime()));
        if (when > m_now) m_now = when;
        ++sleeps;
        if (const auto stall = stalls.find(sleeps); stall != stalls.end()) m_now += stall->second;
        stepsBySleep.push_back(platform->steps);
        if (sleeps == lastSleep) {
            framesAtEnd = Director::getInstance()->getTotalFrames();
            Director::getInstance()->end();
        }
    }

    CountingPlatform* platform = nullptr;
    std::map<int, milliseconds> stalls;  // after the n-th sleep the machine hangs this long
    int lastSleep = 0;
    int sleeps = 0;
    std::vector<int> stepsBySleep;  // logic steps (polls) done when each sleep began
    std::uint64_t framesAtEnd = 0;
    double worstLag = 0.0;

private:
    static constexpr TimePoint kStart{std::chrono::seconds(1000)};
    TimePoint m_now{kStart};
};

class Game final : public Application {
public:
    Game(CountingPlatform& platform, bool background, bool everyFrame, float timer)
        : m_platform(platform), m_background(background), m_everyFrame(everyFrame), m_timer(timer) {}
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        m_platform.moving = Dot::create();
        scene->addChild(m_platform.moving);
        // Something that runs every frame keeps the loop stepping each one.
        if (m_everyFrame) scene->schedule([](float) {}, "every frame");
        if (m_timer > 0.0f) scene->schedule([this](float) { ticks.push_back(Director::getInstance()->getGameTime()); }, m_timer, "timer");
        Director::getInstance()->runWithScene(scene);
        if (m_background) Director::getInstance()->stopAnimation();
        return true;
    }
    std::vector<double> ticks;  // game time of each tick of the timer
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    CountingPlatform& m_platform;
    bool m_background;
    bool m_everyFrame;
    float m_timer;
};

struct Loop {
    std::set<int> changeOnStep;
    std::map<int, milliseconds> stalls;
    int sleeps = 0;
    bool background = false;
    bool everyFrame = true;
    float timer = 0.0f;
    std::optional<milliseconds> inputAfter;  // input arrives this long after the start
};

struct Outcome {
    std::vector<int> stepsBySleep;
    std::vector<int> drawnAfterStep;
    std::vector<std::uint64_t> drawnAtFrame;
    std::vector<double> ticks;
    int waits = 0;
    std::uint64_t frames = 0;   // stepped when the last sleep began
    double worstLag = 0.0;      // game time against the clock, seconds, whenever the loop slept
    double wallTime = 0.0;
};

Outcome run(const Loop& loop) {
    Director::getInstance()->reset();
    CountingPlatform platform;
    platform.changeOnStep = loop.changeOnStep;
    HandClock clock;
    clock.platform = &platform;
    clock.stalls = loop.stalls;
    clock.lastSleep = loop.sleeps;
    const auto start = clock.now();
    if (loop.inputAfter) platform.inputAt = start + *loop.inputAfter;
    Game game(platform, loop.background, loop.everyFrame, loop.timer);
    EXPECT_EQ(game.run(&platform, clock), 0);
    Outcome out{clock.stepsBySleep, platform.drawnAfterStep, platform.drawnAtFrame, game.ticks, platform.waits,
                clock.framesAtEnd, clock.worstLag, 0.0};
    out.wallTime = std::chrono::duration<double>(clock.now() - start).count();
    Director::getInstance()->reset();
    return out;
}

TEST(FrameLoop, OneStepPerFrameAndOnlyChangedFramesAreDrawn) {
    const Outcome out = run({.changeOnStep = {4, 7}, .sleeps = 10});
    EXPECT_EQ(out.stepsBySleep, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The first picture (the scene arrived), then the two steps that moved the node.
    EXPECT_EQ(out.drawnAfterStep, (std::vector<int>{1, 4, 7}));
}

TEST(FrameLoop, AStallCatchesUpAtMostFiveFramesAndDropsTheRest) {
    struct Case {
        milliseconds stall;
        std::vector<int> stepsBySleep;
        std::vector<int> drawnAfterStep;
    };
    // A frame is 16.7 ms. After 40 ms of stall the next pass owes three frames; after a second it
    // owes sixty-one, does five and starts afresh. Frames done in one pass are drawn once.
    const Case cases[] = {
        {milliseconds(40), {1, 2, 5, 6, 7}, {1, 5, 6, 7}},
        {milliseconds(1000), {1, 2, 7, 8, 9}, {1, 7}},
    };
    for (const Case& c : cases) {
        const Outcome out = run({.changeOnStep = {3, 4, 5, 6, 7}, .stalls = {{2, c.stall}}, .sleeps = 5});
        EXPECT_EQ(out.stepsBySleep, c.stepsBySleep) << c.stall.count() << " ms";
        EXPECT_EQ(out.drawnAfterStep, c.drawnAfterStep) << c.stall.count() << " ms";
    }
}

TEST(FrameLoop, NothingIsDrawnInTheBackground) {
    // A phone in the background has no surface: logic steps go on, pictures wait until it is back.
    const Outcome out = run({.changeOnStep = {2, 3}, .sleeps = 4, .background = true});
    EXPECT_EQ(out.stepsBySleep, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(out.drawnAfterStep.empty());
}

}  // namespace
}  // namespace sf

namespace sf {
namespace {

TEST(FrameLoop, WithNothingDueItWaitsForTheNextTimerAndKeepsGameTime) {
    // A half-second timer and nothing else: the loop wakes about once per tick, not every
    // frame, and the frames it skipped are still stepped, so game time and the ticks keep to
    // the clock.
    const Outcome out = run({.sleeps = 12, .everyFrame = false, .timer = 0.5f});
    ASSERT_GE(out.ticks.size(), 4u);
    for (std::size_t i = 0; i < out.ticks.size(); ++i) {
        EXPECT_NEAR(out.ticks[i], 0.5 * static_cast<double>(i + 1), 1e-3) << "tick " << i;
    }
    EXPECT_LE(out.worstLag, 2.0 / 60.0);
    EXPECT_LE(out.waits, 12);
    EXPECT_GE(out.frames, 150u);
}

TEST(FrameLoop, InputEndsTheWaitAndIsHandledAtOnce) {
    // Nothing scheduled: the loop waits; input 200 ms in ends the wait, the frame it is handed to
    // draws the change then, not at the end of the wait.
    const Outcome out = run({.sleeps = 6, .everyFrame = false, .inputAfter = milliseconds(200)});
    ASSERT_EQ(out.drawnAfterStep.size(), 2u);
    // The first frame, then the frame woken by the input: the second poll, about 12 frames in.
    EXPECT_EQ(out.drawnAfterStep[1], 2);
    EXPECT_NEAR(static_cast<double>(out.drawnAtFrame[1]), 0.2 * 60.0, 1.5);
    // Game time went on through the waits.
    EXPECT_LE(out.worstLag, 2.0 / 60.0);
}

}  // namespace
}  // namespace sf
