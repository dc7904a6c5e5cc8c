#include "engine/core/background_work.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"

namespace sf {

namespace detail {
struct WorkTicket {
    // Set on the main thread, read by the worker between steps.
    std::atomic<bool> cancelled{false};
    bool completed = false;  // main thread only
};
}  // namespace detail

namespace {
constexpr const char* kDeliveryKey = "sf.BackgroundWork.deliver";
}  // namespace

struct BackgroundWork::Job {
    std::shared_ptr<detail::WorkTicket> ticket;
    Step step;
    Completion done;
    // Guarded by m_mutex while a worker exists.
    bool finished = false;  // no step will run again: the last one said so, or it was cancelled
    bool running = false;   // the worker holds it between two steps
};

WorkHandle::~WorkHandle() { cancel(); }

WorkHandle& WorkHandle::operator=(WorkHandle&& other) noexcept {
    if (this != &other) {
        cancel();
        m_ticket = std::move(other.m_ticket);
    }
    return *this;
}

void WorkHandle::cancel() {
    if (m_ticket) {
        m_ticket->cancelled.store(true);
        m_ticket.reset();
    }
}

bool WorkHandle::isPending() const { return m_ticket && !m_ticket->completed && !m_ticket->cancelled.load(); }

BackgroundWork& BackgroundWork::getInstance() {
    static BackgroundWork instance;
    return instance;
}

BackgroundWork::BackgroundWork() = default;

BackgroundWork::~BackgroundWork() { shutdown(); }

WorkHandle BackgroundWork::submit(Step step, Completion done) {
    ensureDelivery();
    auto job = std::make_shared<Job>();
    job->ticket = std::make_shared<detail::WorkTicket>();
    job->step = std::move(step);
    job->done = std::move(done);
    m_jobs.push_back(job);
    if (m_sliceBudget <= 0.0) {
        startWorker();
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(job);
        }
        m_wake.notify_one();
    }
    return WorkHandle(job->ticket);
}

void BackgroundWork::ensureDelivery() {
    // Completions ride on the frame's timers; a director reset drops the timer, so re-arm it.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler == nullptr || scheduler->isScheduled(this, kDeliveryKey)) {
        return;
    }
    // Jobs still waiting belong to the run that reset tore down: nobody is called back.
    for (const std::shared_ptr<Job>& job : m_jobs) {
        job->ticket->cancelled.store(true);
    }
    scheduler->schedule([this](float) { processCompletions(); }, this, nullptr, kDeliveryKey, 0.0f,
                        Scheduler::kRepeatForever, 0.0f, false);
}

void BackgroundWork::startWorker() {
    if (m_worker.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }
    m_worker = std::thread([this] { workerLoop(); });
}

void BackgroundWork::workerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) {
                return;
            }
            job = m_queue.front();
            m_queue.pop_front();
            job->running = true;
            m_busy = true;
        }
        bool finished = false;
        bool stopped = false;
        for (;;) {
            if (job->ticket->cancelled.load()) {
                finished = true;
                break;
            }
            {
                std::lock_guard lock(m_mutex);
                stopped = m_stopping;
            }
            if (stopped) {
                break;
            }
            if (job->step()) {
                finished = true;
                break;
            }
        }
        {
            std::lock_guard lock(m_mutex);
            job->running = false;
            job->finished = finished;
            m_busy = false;
            // The main thread keeps its own reference until delivery, so the job's functions are
            // never destroyed here.
            job.reset();
        }
        m_idle.notify_all();
        if (stopped) {
            return;
        }
    }
}

void BackgroundWork::runSlices(double budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // Copied: a step may not submit, but the list must not shift under us either way.
    const std::deque<std::shared_ptr<Job>> jobs = m_jobs;
    for (const std::shared_ptr<Job>& job : jobs) {
        while (!job->finished) {
            if (job->ticket->cancelled.load() || job->step()) {
                job->finished = true;
            }
            if (budget > 0.0 && spent() >= budget) {
                return;
            }
        }
    }
}

void BackgroundWork::waitForWork() {
    if (m_sliceBudget > 0.0) {
        runSlices(0.0);
        return;
    }
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return (m_queue.empty() && !m_busy) || !m_worker.joinable(); });
}

void BackgroundWork::processCompletions() {
    if (m_sliceBudget > 0.0) {
        runSlices(m_waitForWork ? 0.0 : m_sliceBudget);
    } else if (m_waitForWork) {
        waitForWork();
    }
    while (!m_jobs.empty()) {
        std::shared_ptr<Job> job = m_jobs.front();
        {
            std::lock_guard lock(m_mutex);
            if (!job->finished && job->ticket->cancelled.load() && !job->running) {
                // Never started (or stopped between steps): take it off the worker's queue.
                std::erase(m_queue, job);
                job->finished = true;
            }
            if (!job->finished) {
                break;
            }
        }
        m_jobs.pop_front();
        if (job->ticket->cancelled.load()) {
            continue;
        }
        job->ticket->completed = true;
        const Completion done = std::move(job->done);
        job.reset();
        if (done) {
            done();
        }
    }
}

void BackgroundWork::setSliceBudget(double seconds) {
    if (seconds > 0.0 && m_sliceBudget <= 0.0 && m_worker.joinable()) {
        // Jobs the worker has not finished continue in slices: a step is resumable by design.
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        m_worker.join();
    }
    if (seconds <= 0.0 && m_sliceBudget > 0.0) {
        std::vector<std::shared_ptr<Job>> unfinished;
        for (const std::shared_ptr<Job>& job : m_jobs) {
            if (!job->finished) {
                unfinished.push_back(job);
            }
        }
        m_sliceBudget = 0.0;
        if (!unfinished.empty()) {
            startWorker();
            {
                std::lock_guard lock(m_mutex);
                m_queue.insert(m_queue.end(), unfinished.begin(), unfinished.end());
            }
            m_wake.notify_one();
        }
    }
    m_sliceBudget = std::max(0.0, seconds);
}

void BackgroundWork::cancelAll() {
    for (const std::shared_ptr<Job>& job : m_jobs) {
        job->ticket->cancelled.store(true);
    }
}

void BackgroundWork::shutdown() {
    cancelAll();
    if (m_worker.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_busy = false;
    }
    // The worker is gone: every job's functions are destroyed here, on the main thread.
    m_jobs.clear();
}

}  // namespace sf
