#include "engine/core/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/engine_fixture.h"

namespace sf::testing {
namespace {

enum class Mode { Worker, Slices };

// The same jobs on a worker thread and in slices of the main thread (how the browser runs them).
class BackgroundWorkTest : public EngineTest, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_oldBudget = work().getSliceBudget();
        m_oldWait = work().getWaitForWork();
        work().setWaitForWork(false);
        // A budget this small runs exactly one step a frame.
        work().setSliceBudget(GetParam() == Mode::Slices ? 1e-9 : 0.0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        work().setSliceBudget(m_oldBudget);
        work().setWaitForWork(m_oldWait);
    }
    static BackgroundWork& work() { return BackgroundWork::getInstance(); }
    // Lets every step run, without delivering.
    void finishSteps() { work().waitForWork(); }

    double m_oldBudget = 0.0;
    bool m_oldWait = false;
};

// A job of `steps` steps that logs them and its completion.
struct CountingJob {
    std::shared_ptr<std::atomic<int>> stepsRun = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<int> completions = std::make_shared<int>(0);

    WorkHandle submit(int steps, std::vector<std::string>* log = nullptr, std::string name = "") {
        auto run = stepsRun;
        auto done = completions;
        return BackgroundWork::getInstance().submit([run, steps] { return ++*run >= steps; },
                                                    [done, log, name] {
                                                        ++*done;
                                                        if (log != nullptr) log->push_back(name);
                                                    });
    }
};

TEST_P(BackgroundWorkTest, CompletionRunsOnTheMainThreadDuringAFrameOnce) {
    CountingJob job;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id completedOn;
    WorkHandle handle = work().submit([run = job.stepsRun] { return ++*run >= 3; },
                                      [&] { completedOn = std::this_thread::get_id(); });
    EXPECT_TRUE(handle.isPending());
    finishSteps();
    EXPECT_EQ(job.stepsRun->load(), 3);
    EXPECT_EQ(completedOn, std::thread::id()) << "delivered outside a frame";
    frames(1);
    EXPECT_EQ(completedOn, mainThread);
    EXPECT_FALSE(handle.isPending());
    EXPECT_EQ(work().pendingCount(), 0u);
    frames(3);
    EXPECT_EQ(job.stepsRun->load(), 3) << "a finished job stepped again";
}

TEST_P(BackgroundWorkTest, CompletionsComeInSubmissionOrder) {
    std::vector<std::string> log;
    CountingJob a;
    CountingJob b;
    CountingJob c;
    WorkHandle ha = a.submit(4, &log, "a");
    WorkHandle hb = b.submit(1, &log, "b");
    WorkHandle hc = c.submit(2, &log, "c");
    finishSteps();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// Inputs: a job cancelled by cancel(), by dropping its handle, by moving another job into its
// handle. Expected: no completion, while an untouched job beside it still completes.
TEST_P(BackgroundWorkTest, ACancelledJobIsNeverCalledBack) {
    CountingJob cancelled;
    CountingJob dropped;
    CountingJob replaced;
    CountingJob replacement;
    CountingJob kept;
    WorkHandle hc = cancelled.submit(2);
    { WorkHandle hd = dropped.submit(2); }
    WorkHandle hr = replaced.submit(2);
    WorkHandle hk = kept.submit(2);
    hc.cancel();
    hr = replacement.submit(2);
    EXPECT_FALSE(hc.isPending());
    finishSteps();
    frames(2);
    EXPECT_EQ(*cancelled.completions, 0);
    EXPECT_EQ(*dropped.completions, 0);
    EXPECT_EQ(*replaced.completions, 0);
    EXPECT_EQ(*replacement.completions, 1);
    EXPECT_EQ(*kept.completions, 1);
    EXPECT_EQ(work().pendingCount(), 0u);
}

// A job that would never end stops stepping once cancelled.
TEST_P(BackgroundWorkTest, CancelStopsTheSteps) {
    auto steps = std::make_shared<std::atomic<int>>(0);
    int completions = 0;
    WorkHandle handle = work().submit([steps] { ++*steps; return false; }, [&] { ++completions; });
    frames(2);
    handle.cancel();
    finishSteps();
    frames(1);
    const int stoppedAt = steps->load();
    frames(3);
    finishSteps();
    EXPECT_EQ(steps->load(), stoppedAt);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(work().pendingCount(), 0u);
}

// Jobs may hold main-thread objects: their functions are destroyed on the main thread, whether
// the job completes or is cancelled.
TEST_P(BackgroundWorkTest, AJobsFunctionsDieOnTheMainThread) {
    struct Probe {
        std::atomic<std::thread::id>* diedOn;
        ~Probe() { diedOn->store(std::this_thread::get_id()); }
    };
    for (const bool cancel : {false, true}) {
        std::atomic<std::thread::id> diedOn{};
        {
            auto probe = std::make_shared<Probe>(Probe{&diedOn});
            WorkHandle handle = work().submit([probe] { return true; }, [probe] {});
            probe.reset();
            if (cancel) handle.cancel();
            finishSteps();
            frames(1);
            if (!cancel) EXPECT_FALSE(handle.isPending());
        }
        EXPECT_EQ(diedOn.load(), std::this_thread::get_id()) << (cancel ? "cancelled" : "completed");
    }
}

// A reset (the end of the game, or of a test) drops every job and joins the worker, even one
// in the middle of endless work; work submitted afterwards runs again.
TEST_P(BackgroundWorkTest, ResetDropsTheWorkAndLaterWorkRunsAgain) {
    int completions = 0;
    WorkHandle endless = work().submit([] { return false; }, [&] { ++completions; });
    WorkHandle finite = work().submit([] { return true; }, [&] { ++completions; });
    frames(1);
    director->reset();
    EXPECT_EQ(work().pendingCount(), 0u);
    EXPECT_FALSE(endless.isPending());

    director->runWithScene(Scene::create());
    CountingJob later;
    WorkHandle h = later.submit(2);
    finishSteps();
    frames(1);
    EXPECT_EQ(*later.completions, 1);
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, BackgroundWorkTest, ::testing::Values(Mode::Worker, Mode::Slices),
                         [](const auto& info) { return info.param == Mode::Worker ? "Worker" : "Slices"; });

using BackgroundWorkWorker = BackgroundWorkTest;

TEST_P(BackgroundWorkWorker, StepsRunOffTheMainThread) {
    std::thread::id steppedOn;
    WorkHandle handle = work().submit([&] { steppedOn = std::this_thread::get_id(); return true; }, [] {});
    finishSteps();
    EXPECT_NE(steppedOn, std::thread::id());
    EXPECT_NE(steppedOn, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Worker, BackgroundWorkWorker, ::testing::Values(Mode::Worker));

using BackgroundWorkSlices = BackgroundWorkTest;

// Each frame spends its budget on steps, always at least one, oldest job first.
TEST_P(BackgroundWorkSlices, EachFrameRunsStepsWithinItsBudget) {
    std::vector<std::string> log;
    CountingJob a;
    CountingJob b;
    WorkHandle ha = a.submit(2, &log, "a");
    WorkHandle hb = b.submit(2, &log, "b");
    EXPECT_EQ(a.stepsRun->load(), 0) << "steps ran inside submit";
    frames(1);
    EXPECT_EQ(a.stepsRun->load(), 1);
    EXPECT_EQ(b.stepsRun->load(), 0);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(b.stepsRun->load(), 0);
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // A generous budget runs the whole job in one frame.
    work().setSliceBudget(10.0);
    CountingJob c;
    WorkHandle hc = c.submit(50);
    frames(1);
    EXPECT_EQ(*c.completions, 1);
}

TEST_P(BackgroundWorkSlices, WaitingFinishesEveryJobInTheNextFrame) {
    work().setWaitForWork(true);
    CountingJob a;
    WorkHandle ha = a.submit(40);
    frames(1);
    EXPECT_EQ(*a.completions, 1);
}

// Switching to slices mid-job (the worker stops between steps) loses no step and no completion.
TEST_P(BackgroundWorkSlices, AJobStartedOnTheWorkerContinuesInSlices) {
    work().setSliceBudget(0.0);
    auto gate = std::make_shared<std::atomic<bool>>(false);
    auto steps = std::make_shared<std::atomic<int>>(0);
    int completions = 0;
    WorkHandle handle = work().submit(
        [gate, steps] {
            if (!gate->load()) return false;
            return ++*steps >= 5;
        },
        [&] { ++completions; });
    work().setSliceBudget(1e-9);
    gate->store(true);
    frames(10);
    EXPECT_EQ(steps->load(), 5);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Slices, BackgroundWorkSlices, ::testing::Values(Mode::Slices));

}  // namespace
}  // namespace sf::testing
