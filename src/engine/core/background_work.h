#pragma once
// Work that must not stall a frame: a job is a step function, called again and again until it
// reports that it is finished, and a completion that then runs on the main thread during a
// frame (it rides on the director's scheduler, like async texture completions), in the order the
// jobs were submitted.
//
//   auto state = std::make_shared<Search>(...);
//   m_work = BackgroundWork::getInstance().submit([state] { return state->step(); },
//                                                 [this, state] { show(state->result()); });
//
// Native builds run the steps on one worker thread. Where there are no threads (the browser),
// setSliceBudget moves them into each frame: every frame runs steps of the oldest jobs until it
// has spent its budget (always at least one step), so a screen stays responsive. Headless runs
// set waiting on, so a job completes in the first frame after it was submitted, every time.
//
// Cancellation: the WorkHandle returned by submit owns the right to be called back. Destroying it
// (a screen going away) or calling cancel() means the completion never runs, and the steps stop
// at the next step boundary. Keep one step short (a millisecond or so): it is what the worker
// must finish before a cancel or a shutdown takes effect.
// A job's two functions are destroyed on the main thread, so they may hold main-thread objects.
// A step must only touch state that nothing else uses until the completion runs.
// Thread safety: every member function, and WorkHandle, is for the main thread; steps run on the
// worker (or, in slice mode, on the main thread inside processCompletions).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sf {

namespace detail {
struct WorkTicket;
}

class WorkHandle {
public:
    WorkHandle() = default;
    ~WorkHandle();
    WorkHandle(WorkHandle&& other) noexcept = default;
    // Cancels the job this handle held before taking the other's.
    WorkHandle& operator=(WorkHandle&& other) noexcept;
    WorkHandle(const WorkHandle&) = delete;
    WorkHandle& operator=(const WorkHandle&) = delete;

    // The completion will not run; the steps stop soon. Harmless when already done or empty.
    void cancel();
    // Submitted, not yet completed and not cancelled.
    bool isPending() const;

private:
    friend class BackgroundWork;
    explicit WorkHandle(std::shared_ptr<detail::WorkTicket> ticket) : m_ticket(std::move(ticket)) {}

    std::shared_ptr<detail::WorkTicket> m_ticket;
};

class BackgroundWork {
public:
    // One bounded piece of the work; returns true when the job is finished.
    using Step = std::function<bool()>;
    // Runs once on the main thread after the last step, unless cancelled.
    using Completion = std::function<void()>;

    static BackgroundWork& getInstance();

    BackgroundWork();
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    WorkHandle submit(Step step, Completion done);

    // Delivers the completions of finished jobs, in submission order (in slice mode it first runs
    // steps within the budget). Called once per frame through the scheduler.
    void processCompletions();
    // > 0: no worker thread; each processCompletions spends about this many seconds on steps.
    // 0 (the default): steps run on the worker thread.
    void setSliceBudget(double seconds);
    double getSliceBudget() const { return m_sliceBudget; }
    // With waiting on, processCompletions first lets every queued job finish its steps.
    void setWaitForWork(bool wait) { m_waitForWork = wait; }
    bool getWaitForWork() const { return m_waitForWork; }
    // Blocks until every queued job has finished or been dropped (not delivered); for tests and
    // tools. In slice mode it runs the steps itself.
    void waitForWork();
    // Jobs submitted whose completion has neither run nor been cancelled away.
    std::size_t pendingCount() const { return m_jobs.size(); }
    // Cancels every job and joins the worker thread (a later submit starts a new one). Called
    // when the game ends.
    void shutdown();

private:
    struct Job;

    void ensureDelivery();
    void startWorker();
    void workerLoop();
    // Slice mode: runs steps of the oldest unfinished jobs; budget 0 runs them all to the end.
    void runSlices(double budget);
    void cancelAll();

    // Every job not yet delivered, oldest first (main thread).
    std::deque<std::shared_ptr<Job>> m_jobs;
    double m_sliceBudget = 0.0;
    bool m_waitForWork = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;   // the worker: a job was queued, or stop
    std::condition_variable m_idle;   // waitForWork: the worker finished a job
    std::deque<std::shared_ptr<Job>> m_queue;  // waiting for the worker
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_worker;
};

}  // namespace sf
