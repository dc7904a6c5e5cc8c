// The real-time loop of a window run on a clock moved by hand: one logic step per frame of
// time, at most five caught up after a stall (the rest of the backlog is dropped), and a frame
// drawn only when its picture changed.

#include <gtest/gtest.h>

#include <chrono>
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

// A window-like platform: each logic step polls it once, each drawn frame begins on it.
class CountingPlatform final : public Platform {
public:
    void pollEvents(InputQueue&) override {
        ++steps;
        if (changeOnStep.count(steps) && moving) moving->setPositionX(moving->getPositionX() + 1.0f);
    }
    Renderer* getRenderer() override { return &renderer; }
    void beginFrame() override { drawnAfterStep.push_back(steps); }
    void endFrame() override {}
    bool saveScreenshot(const std::string&, std::string&) override { return false; }
    bool isHeadless() const override { return false; }

    NoDrawRenderer renderer;
    int steps = 0;
    std::set<int> changeOnStep;  // the logic steps whose input moves a node
    Node* moving = nullptr;
    std::vector<int> drawnAfterStep;
};

// Time passes only when the loop sleeps: up to the deadline, plus a stall after chosen sleeps.
class HandClock final : public FrameClock {
public:
    TimePoint now() override { return m_now; }
    void sleepUntil(TimePoint when) override {
        if (when > m_now) m_now = when;
        ++sleeps;
        if (const auto stall = stalls.find(sleeps); stall != stalls.end()) m_now += stall->second;
        stepsBySleep.push_back(platform->steps);
        if (sleeps == lastSleep) Director::getInstance()->end();
    }

    CountingPlatform* platform = nullptr;
    std::map<int, milliseconds> stalls;  // after the n-th sleep the machine hangs this long
    int lastSleep = 0;
    int sleeps = 0;
    std::vector<int> stepsBySleep;  // logic steps done when each sleep began

private:
    TimePoint m_now{std::chrono::seconds(1000)};
};

class Game final : public Application {
public:
    Game(CountingPlatform& platform, bool background) : m_platform(platform), m_background(background) {}
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        m_platform.moving = Node::create();
        scene->addChild(m_platform.moving);
        Director::getInstance()->runWithScene(scene);
        if (m_background) Director::getInstance()->stopAnimation();
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    CountingPlatform& m_platform;
    bool m_background;
};

struct Loop {
    std::set<int> changeOnStep;
    std::map<int, milliseconds> stalls;
    int sleeps = 0;
    bool background = false;
};

struct Outcome {
    std::vector<int> stepsBySleep;
    std::vector<int> drawnAfterStep;
};

Outcome run(const Loop& loop) {
    Director::getInstance()->reset();
    CountingPlatform platform;
    platform.changeOnStep = loop.changeOnStep;
    HandClock clock;
    clock.platform = &platform;
    clock.stalls = loop.stalls;
    clock.lastSleep = loop.sleeps;
    Game game(platform, loop.background);
    EXPECT_EQ(game.run(&platform, clock), 0);
    Director::getInstance()->reset();
    return {clock.stepsBySleep, platform.drawnAfterStep};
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
