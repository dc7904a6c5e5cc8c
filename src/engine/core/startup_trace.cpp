/*
 * Prints timestamped start-up marks to stderr when an environment variable switches them on. An
 * immediate mark is written at once, while a deferred one waits in a queue that the next presented
 * frame empties. Both paths share one mutex-guarded state, whose origin is set by the first line
 * written.
 */
#include "engine/core/startup_trace.h"

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace sf::StartupTrace {

namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct State {
    std::mutex mutex;
    // Negative until the first line is written; that line then shows +0.000 ms.
    double origin = -1.0;
    bool presentedOnce = false;
    std::vector<std::string> atPresent;
};

State& state() {
    static State s;
    return s;
}

// The caller must hold s.mutex.
void write(State& s, const char* name, double now) {
    if (s.origin < 0.0) s.origin = now;
    std::fprintf(stderr, "startup: %s +%.3f ms monotonic=%.6f\n", name, (now - s.origin) * 1000.0, now);
}

}  // namespace

bool enabled() {
    static const bool on = [] {
        const char* value = std::getenv("STARFOLD_STARTUP_TRACE");
        return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
    }();
    return on;
}

void mark(const char* name) {
    if (!enabled()) return;
    // The clock is read before the lock, so waiting for another thread does not inflate the time.
    const double now = monotonicSeconds();
    State& s = state();
    std::lock_guard lock(s.mutex);
    write(s, name, now);
}

void markAtNextPresent(const char* name) {
    if (!enabled()) return;
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.atPresent.emplace_back(name);
}

void presented() {
    if (!enabled()) return;
    const double now = monotonicSeconds();
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.presentedOnce) {
        s.presentedOnce = true;
        write(s, "first-present", now);
    }
    // Names queued for this frame all get the same time.
    for (const std::string& name : s.atPresent) write(s, name.c_str(), now);
    s.atPresent.clear();
}

}  // namespace sf::StartupTrace
