#pragma once
// Per-frame updates and interval timers. An interval timer keeps the remainder of each tick,
// so a 0.5 s timer fires 100 times in exactly 50 s of game time. Timers and updates of a paused
// target do not advance. A target is kept alive while one of its callbacks runs.
// Thread safety: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sf {

class Ref;
class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A timer: first call after `delay` (or `interval` when delay is 0), then every `interval`
    // (0 = every frame), `repeat` more times after the first. Scheduling a key the target
    // already has replaces that timer; a repeat-forever timer replaced by another keeps the time
    // it had gathered towards its next tick. `owner` (may be null) is retained around each call.
    void schedule(const Callback& callback, const void* target, Ref* owner, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    // Whether an update alone keeps the frame loop stepping. A watcher only looks at what other
    // work changed (a button that follows an open pop-up, say): it runs on every frame that is
    // stepped, after that frame's updates and timers, but a still screen with only watchers lets
    // the loop sleep until input or a timer.
    enum class Wake { EveryFrame, WithOtherWork };

    // Calls target->update(dt) each frame; lower priority first.
    void scheduleUpdate(Node* target, int priority, bool paused, Wake wake = Wake::EveryFrame);
    void unscheduleUpdate(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Game-time speed (1 = real time); the director multiplies each frame's dt by it before update().
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    void update(float dt);
    // Game seconds until the first timer is due: 0 with an every-frame update or timer that is
    // not paused, infinity with nothing scheduled (watchers wait for the others).
    double secondsUntilDue() const;
    // Drops every update and timer.
    void clear();

private:
    struct Timer;
    struct UpdateEntry;

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<std::shared_ptr<UpdateEntry>> m_updates;
    std::uint64_t m_frame = 0;
    float m_timeScale = 1.0f;
};

}  // namespace sf
