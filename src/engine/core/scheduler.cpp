#include "engine/core/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/node.h"

namespace sf {
namespace {

// Frame times are floats; a tick due within this much counts as due, so 30 frames of 1/60 s
// make exactly one 0.5 s tick.
constexpr double kTickSlack = 1e-6;

// Firings of one timer in one frame, so a tiny interval after a long stall cannot spin.
constexpr int kMaxTicksPerFrame = 1000;

}  // namespace

struct Scheduler::Timer {
    Callback callback;
    const void* target = nullptr;
    Ref* owner = nullptr;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    unsigned repeat = 0;
    unsigned fired = 0;
    double elapsed = 0.0;
    std::uint64_t bornInFrame = 0;
    bool paused = false;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    int priority = 0;
    std::uint64_t bornInFrame = 0;
    bool paused = false;
    bool removed = false;
    Wake wake = Wake::EveryFrame;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(const Callback& callback, const void* target, Ref* owner, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    std::shared_ptr<Timer> previous;
    for (auto& timer : m_timers) {
        if (!timer->removed && timer->target == target && timer->key == key) previous = timer;
    }
    unschedule(target, key);
    auto timer = std::make_shared<Timer>();
    timer->callback = callback;
    timer->target = target;
    timer->owner = owner;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->paused = paused;
    timer->bornInFrame = m_frame;
    // A running repeater scheduled again keeps its rhythm (only the interval and call-back
    // change), so a counter re-armed on every score change still ticks; anything with a delay
    // or a limited count starts afresh.
    if (previous && previous->repeat == kRepeatForever && previous->delay <= 0.0 && repeat == kRepeatForever &&
        timer->delay <= 0.0) {
        timer->elapsed = std::min(previous->elapsed, timer->interval);
        timer->bornInFrame = previous->bornInFrame;
    }
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& timer : m_timers) {
        if (!timer->removed && timer->target == target && timer->key == key) timer->removed = true;
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : m_timers) {
        if (timer->target == target) timer->removed = true;
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const auto& timer) {
        return !timer->removed && timer->target == target && timer->key == key;
    });
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused, Wake wake) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    entry->wake = wake;
    entry->bornInFrame = m_frame;
    // Keep the list ordered by priority, newcomers after equals.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const auto& e) { return p < e->priority; });
    m_updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& entry : m_updates) {
        if (entry->target == target) entry->removed = true;
    }
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& timer : m_timers) {
        if (timer->target == target) timer->paused = true;
    }
    for (auto& entry : m_updates) {
        if (entry->target == target) entry->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& timer : m_timers) {
        if (timer->target == target) timer->paused = false;
    }
    for (auto& entry : m_updates) {
        if (entry->target == target) entry->paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto& timer : m_timers) {
        if (!timer->removed && timer->target == target) return timer->paused;
    }
    for (const auto& entry : m_updates) {
        if (!entry->removed && entry->target == target) return entry->paused;
    }
    return false;
}

void Scheduler::update(float dt) {
    const std::uint64_t frame = ++m_frame;

    // Snapshots: what is added during this frame starts next frame; what is removed stops at once.
    const std::vector<std::shared_ptr<UpdateEntry>> updates = m_updates;
    const auto runUpdates = [&](Wake wake) {
        for (const auto& entry : updates) {
            if (entry->wake != wake || entry->removed || entry->paused || entry->bornInFrame >= frame) continue;
            RefPtr<Node> keepAlive(entry->target);
            entry->target->update(dt);
        }
    };
    runUpdates(Wake::EveryFrame);

    const std::vector<std::shared_ptr<Timer>> timers = m_timers;
    for (const auto& timer : timers) {
        if (timer->removed || timer->paused || timer->bornInFrame >= frame) continue;
        RefPtr<Ref> keepAlive(timer->owner);
        timer->elapsed += dt;
        for (int ticks = 0; ticks < kMaxTicksPerFrame && !timer->removed && !timer->paused; ++ticks) {
            const bool first = timer->fired == 0;
            const double due = (first && timer->delay > 0.0) ? timer->delay : timer->interval;
            if (due <= 0.0) {
                // Every-frame timers fire once per frame with the frame's time.
                const double passed = timer->elapsed;
                timer->elapsed = 0.0;
                ++timer->fired;
                const bool last = timer->repeat != kRepeatForever && timer->fired > timer->repeat;
                if (last) timer->removed = true;
                timer->callback(static_cast<float>(passed));
                break;
            }
            if (timer->elapsed + kTickSlack < due) break;
            timer->elapsed -= due;
            ++timer->fired;
            const bool last = timer->repeat != kRepeatForever && timer->fired > timer->repeat;
            if (last) timer->removed = true;
            // The callback may unschedule or replace this timer; it holds its own copy.
            Callback callback = timer->callback;
            callback(static_cast<float>(due));
        }
    }

    // Watchers last, so they see what this frame's timers changed before it is drawn.
    runUpdates(Wake::WithOtherWork);

    std::erase_if(m_timers, [](const auto& timer) { return timer->removed; });
    std::erase_if(m_updates, [](const auto& entry) { return entry->removed; });
}

double Scheduler::secondsUntilDue() const {
    for (const auto& entry : m_updates) {
        if (!entry->removed && !entry->paused && entry->wake == Wake::EveryFrame) return 0.0;
    }
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : m_timers) {
        if (timer->removed || timer->paused) continue;
        const double due = (timer->fired == 0 && timer->delay > 0.0) ? timer->delay : timer->interval;
        if (due <= 0.0) return 0.0;
        soonest = std::min(soonest, std::max(0.0, due - timer->elapsed - kTickSlack));
    }
    return soonest;
}

void Scheduler::clear() {
    for (auto& timer : m_timers) timer->removed = true;
    for (auto& entry : m_updates) entry->removed = true;
    m_timers.clear();
    m_updates.clear();
}

}  // namespace sf
