/*
 * Checks a label that counts whole seconds and calls a listener when it is done. The fixture makes
 * a timer with a one-second interval, and the tests step the engine's time and read back both the
 * number and the text. Direction -1 counts down to zero, 1 counts up to the given number, and 0
 * does neither. Setting the time does not start the count; start() does.
 */
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/render/label.h"
#include "game/play/timer_label.h"

namespace {

using sf::testing::EngineTest;

class TimerLabelTest : public EngineTest {
protected:
    // The timer is returned without having been started. For a downward count start is the seconds
    // left, for an upward one it is the end.
    TimerLabel* makeTimer(int direction, long start) {
        TimerLabel* timer = TimerLabel::create(1.0f, direction);
        timer->setCurrentTime(start);
        scene->addChild(timer);
        return timer;
    }
    static std::string text(TimerLabel* timer) { return timer->getLabel()->getString(); }
};

// Inputs: seconds. Expected: minutes and seconds, two digits each, minutes unbounded.
TEST_F(TimerLabelTest, TextOfSeconds) {
    // 7500 seconds are 125 full minutes, which shows that minutes do not wrap into hours.
    const struct {
        long secs;
        const char* text;
    } cases[] = {{0, "00:00"}, {9, "00:09"}, {10, "00:10"}, {59, "00:59"}, {60, "01:00"},
                 {65, "01:05"}, {600, "10:00"}, {1800, "30:00"}, {7500, "125:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimerLabel::tickCountToStr(c.secs), c.text) << c.secs;
}

TEST_F(TimerLabelTest, StartsShowingZeroAndWaitsForTheFirstTick) {
    TimerLabel* timer = makeTimer(-1, 90);
    // Setting the time leaves the text alone; the first tick writes it. Until then the label shows
    // zero while 90 is already stored.
    EXPECT_EQ(text(timer), "00:00");
    EXPECT_EQ(timer->getCurrent(), 90);
    EXPECT_EQ(timer->getLabel()->getAnchorPoint(), sf::Vec2(0.0f, 0.5f));
    EXPECT_EQ(timer->getLabel()->getSystemFontSize(), 18.0f);
}

TEST_F(TimerLabelTest, CountsDownToZeroCallsListenerOnceAndStops) {
    TimerLabel* timer = makeTimer(-1, 3);
    std::vector<std::string> seenAtCall;
    // Records the value seen inside the call, which shows that the count has reached 0 before the
    // listener runs.
    timer->addEventListener([&] { seenAtCall.push_back(std::to_string(timer->getCurrent())); });
    timer->start();
    std::vector<std::string> texts;
    // Three ticks use up the count. The two extra seconds show that neither the text nor the
    // listener moves afterwards.
    for (int i = 0; i < 5; ++i) {
        seconds(1.0);
        texts.push_back(text(timer));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00:02", "00:01", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(seenAtCall, std::vector<std::string>{"0"});
    EXPECT_FALSE(timer->isCounting());
}

TEST_F(TimerLabelTest, CountsUpToItsEnd) {
    TimerLabel* timer = makeTimer(1, 2);
    int calls = 0;
    timer->addEventListener([&] { ++calls; });
    timer->start();
    seconds(1.0);
    EXPECT_EQ(text(timer), "00:01");
    seconds(1.0);
    EXPECT_EQ(text(timer), "00:02");
    EXPECT_EQ(calls, 1);
    seconds(3.0);
    EXPECT_EQ(calls, 1);
}

// A listener that starts a new round keeps the label running.
TEST_F(TimerLabelTest, ListenerThatRestartsKeepsItRunning) {
    TimerLabel* timer = makeTimer(-1, 2);
    int rounds = 0;
    // The restart happens inside the final tick. That tick must not stop the timer after the
    // listener returns, and it writes its text last, so the label goes from 00:01 to 00:05.
    timer->addEventListener([&] {
        ++rounds;
        timer->setCurrentTime(5);
        timer->start();
    });
    timer->start();
    seconds(2.0);
    EXPECT_EQ(rounds, 1);
    EXPECT_TRUE(timer->isCounting());
    EXPECT_EQ(text(timer), "00:05") << "the final tick shows the new round";
    seconds(5.0);
    EXPECT_EQ(rounds, 2);
}

TEST_F(TimerLabelTest, OtherDirectionsNeverComplete) {
    // With direction 0 the ticks still write the text, 00:03, but the number never moves and so no
    // end is reached.
    TimerLabel* timer = makeTimer(0, 3);
    int calls = 0;
    timer->addEventListener([&] { ++calls; });
    timer->start();
    seconds(5.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(text(timer), "00:03");
}

TEST_F(TimerLabelTest, StopHaltsTicksAndRemovalStopsThem) {
    TimerLabel* timer = makeTimer(-1, 10);
    timer->start();
    seconds(2.0);
    timer->stop();
    seconds(3.0);
    // Two ticks take 10 to 8, and the three seconds after stop() count for nothing.
    EXPECT_EQ(timer->getCurrent(), 8);
    // Started again so that the label is removed while its tick is active. The pointer must not be
    // used after the removal, which may free the label.
    timer->start();
    timer->removeFromParent();
    seconds(2.0);  // a removed label must not tick (nor crash once freed)
    SUCCEED();
}

}  // namespace
