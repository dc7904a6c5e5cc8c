/*
 * Steps a running scene frame by frame and counts how often timers and per-frame updates fire.
 * Nodes hold the schedule calls and the director's stepFrame drives them, so time here is a number
 * of 1/60 s frames and the counts are exact. The tests cover timers replaced by key, time that
 * stands still for nodes outside the running scene, the order of updates, and the seconds until
 * something is due, which tell a loop how long it may sleep. Callbacks capture test locals by
 * reference, so a timer must not be stepped after those locals are gone.
 */
#include "engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/core/node.h"

namespace sf {
namespace {

using SchedulerTest = testing::EngineTest;

// Inputs: interval, repeat, delay and the frames stepped. Expected: how often the timer fired
// and the frame of its first call.
struct TimerCase {
    const char* name;
    float interval;
    // Calls after the first one: 2 means three calls, 0 means one.
    unsigned repeat;
    float delay;
    int framesStepped;
    int expectedFires;
    // Counted from 1; -1 when the timer does not fire within the run.
    int expectedFirstFrame;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    // 0.5 s is 30 frames, so 3000 frames hold 100 calls and 2999 only 99. A delay takes the place
    // of the first interval rather than adding to it: with a delay of 2 s and an interval of 1 s,
    // the calls come at frames 120 and 180, two in 180 frames.
    const TimerCase cases[] = {
        {"0.5 s forever over 50 s", 0.5f, Node::kRepeatForever, 0.0f, 3000, 100, 30},
        {"0.5 s forever, one frame short of 50 s", 0.5f, Node::kRepeatForever, 0.0f, 2999, 99, 30},
        {"repeat 2 means three calls", 0.1f, 2, 0.0f, 600, 3, 6},
        {"delay before the first call", 1.0f, Node::kRepeatForever, 2.0f, 180, 2, 120},
        {"one-shot after a delay", 0.0f, 0, 0.25f, 600, 1, 15},
        {"every frame", 0.0f, Node::kRepeatForever, 0.0f, 10, 10, 1},
        {"interval longer than the run", 5.0f, Node::kRepeatForever, 0.0f, 299, 0, -1},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        scene->addChild(node);
        int fires = 0;
        int firstFrame = -1;
        // Declared outside the stepping loop so that the callback, which holds it by reference,
        // reads the frame being stepped.
        int frame = 0;
        node->schedule(
            [&](float) {
                if (fires++ == 0) firstFrame = frame;
            },
            c.interval, c.repeat, c.delay, "tick");
        for (frame = 1; frame <= c.framesStepped; ++frame) director->stepFrame(testing::kFrame);
        EXPECT_EQ(fires, c.expectedFires);
        EXPECT_EQ(firstFrame, c.expectedFirstFrame);
        // Takes the timer away with its node; it refers to this iteration's counters, which end
        // here, and the next case steps the same scene.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAndUnschedules) {
    Node* node = Node::create();
    scene->addChild(node);
    int fires = 0;
    node->scheduleOnce([&](float) { ++fires; }, 0.5f, "once");
    EXPECT_TRUE(node->isScheduled("once"));
    seconds(2.0);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, ReschedulingTheSameKeyReplacesTheTimer) {
    Node* node = Node::create();
    scene->addChild(node);
    int first = 0;
    int second = 0;
    node->schedule([&](float) { ++first; }, 0.1f, "key");
    node->schedule([&](float) { ++second; }, 0.5f, "key");
    seconds(1.0);
    // The first timer was replaced before a frame was stepped, so it gets no call, and the second
    // fires at 0.5 s and 1.0 s.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(SchedulerTest, RepeaterScheduledAgainEveryFrameKeepsItsRhythm) {
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The same key and interval keep the time already elapsed, so 60 frames at 6 frames a call
        // give 10 ticks. If each call began the interval anew, 0.1 s would never pass and the
        // count would stay 0.
        node->schedule([&](float) { ++ticks; }, 0.1f, "counter");
        frames(1);
    }
    EXPECT_EQ(ticks, 10);
    // A one-shot scheduled again starts over (a debounce).
    int once = 0;
    // Here the wait does begin anew: one frame passes between calls, never the six that 0.1 s
    // needs. The timer fires once the calls stop.
    for (int frame = 0; frame < 60; ++frame) {
        node->scheduleOnce([&](float) { ++once; }, 0.1f, "debounce");
        frames(1);
    }
    EXPECT_EQ(once, 0);
    seconds(0.1);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, TimerCanUnscheduleOrReplaceItselfFromItsCallback) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    int replacementCalls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            // Replaces the timer whose callback is running. That one fires at 0.1 s, its
            // replacement at 0.6 s, and the next call would come at 1.1 s, after the 1.05 s
            // stepped here.
            node->schedule([&](float) { ++replacementCalls; }, 0.5f, "key");
        },
        0.1f, "key");
    seconds(1.05);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(replacementCalls, 1);
    node->unschedule("key");
    seconds(1.0);
    EXPECT_EQ(replacementCalls, 1);
}

// Counts update() calls.
class Ticker : public Node {
public:
    SF_CREATE_FUNC(Ticker)
    void update(float dt) override {
        ++updates;
        total += dt;
    }
    int updates = 0;
    double total = 0.0;
};

TEST_F(SchedulerTest, UpdatesAndTimersFreezeUnderAPushedSceneAndResume) {
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    int fires = 0;
    ticker->schedule([&](float) { ++fires; }, 0.5f, "tick");
    seconds(1.0);
    EXPECT_EQ(ticker->updates, 60);
    EXPECT_EQ(fires, 2);

    // Asked for between frames, the push lands before the next frame's updates.
    director->pushScene(Scene::create());
    seconds(10.0);
    EXPECT_EQ(ticker->updates, 60);
    EXPECT_EQ(fires, 2);

    // The ten covered seconds count for nothing: half a second more brings 30 updates and the
    // third tick, at 1.5 s of the scene's own time.
    director->popScene();
    seconds(0.5);
    EXPECT_EQ(ticker->updates, 90);
    EXPECT_EQ(fires, 3);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    // Without a parent nothing else holds the node, and stepping frames lets go of autoreleased
    // objects. The reference is given back once the scene has taken the node as a child.
    node->retain();
    int fires = 0;
    node->schedule([&](float) { ++fires; }, 0.1f, "tick");
    seconds(1.0);
    EXPECT_EQ(fires, 0);
    scene->addChild(node);
    node->release();
    seconds(1.0);
    // The second spent waiting is not made up for: ten calls, not twenty.
    EXPECT_EQ(fires, 10);
}

TEST_F(SchedulerTest, UpdatePriorityOrdersTheCalls) {
    std::vector<int> order;
    class Recorder : public Node {
    public:
        static Recorder* make(std::vector<int>* log, int id) {
            auto* r = new Recorder();
            r->m_log = log;
            r->m_id = id;
            r->autorelease();
            return r;
        }
        void update(float) override { m_log->push_back(m_id); }
        std::vector<int>* m_log = nullptr;
        int m_id = 0;
    };
    Recorder* late = Recorder::make(&order, 3);
    Recorder* early = Recorder::make(&order, 1);
    Recorder* middle = Recorder::make(&order, 2);
    scene->addChild(late);
    scene->addChild(early);
    scene->addChild(middle);
    // Lower numbers run first and a plain scheduleUpdate() counts as 0, giving -5, 0, 5. The nodes
    // were added in another order, so child order cannot explain the result.
    late->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-5);
    middle->scheduleUpdate();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A watcher follows other work: it runs on every stepped frame, yet alone it leaves nothing due,
// so a still screen can sleep; an every-frame update beside it, or a paused one, behaves as before.
TEST_F(SchedulerTest, AWatcherRunsEachSteppedFrameButKeepsNothingDue) {
    class Counter : public Node {
    public:
        void update(float) override { ++calls; }
        int calls = 0;
    };
    auto* watcher = new Counter();
    watcher->autorelease();
    scene->addChild(watcher);
    watcher->scheduleWatcherUpdate();
    const double before = director->getScheduler()->secondsUntilDue();
    frames(3);
    EXPECT_EQ(watcher->calls, 3);
    // Infinity means that nothing is due, while 0 means that the next frame is needed at once.
    EXPECT_TRUE(std::isinf(before));
    EXPECT_TRUE(std::isinf(director->getScheduler()->secondsUntilDue()));

    auto* everyFrame = new Counter();
    everyFrame->autorelease();
    scene->addChild(everyFrame);
    everyFrame->scheduleUpdate();
    EXPECT_EQ(director->getScheduler()->secondsUntilDue(), 0.0);
    everyFrame->pause();
    EXPECT_TRUE(std::isinf(director->getScheduler()->secondsUntilDue()));

    // Made an every-frame update again, the watcher keeps the loop stepping.
    watcher->scheduleUpdate();
    EXPECT_EQ(director->getScheduler()->secondsUntilDue(), 0.0);
}

// A watcher runs after the frame's timers, so what a timer changed is seen before the frame is
// drawn, not on a later frame that a sleeping loop may never step.
TEST_F(SchedulerTest, AWatcherSeesWhatTheFramesTimersChanged) {
    class Watcher : public Node {
    public:
        void update(float) override { seen.push_back(*flag); }
        const bool* flag = nullptr;
        std::vector<bool> seen;
    };
    bool opened = false;
    auto* watcher = new Watcher();
    watcher->autorelease();
    watcher->flag = &opened;
    scene->addChild(watcher);
    watcher->scheduleWatcherUpdate();
    // 2/60 s falls due on the second frame. The watcher reads the flag as false on the first frame
    // and already as true on the second, because it runs after that frame's timers.
    watcher->scheduleOnce([&opened](float) { opened = true; }, 2.0f / 60.0f, "open");
    frames(3);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, true}));
}

}  // namespace
}  // namespace sf
