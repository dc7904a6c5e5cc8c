#include "engine/io/snapshot_writer.h"

#include <cstdio>
#include <new>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/io/atomic_file.h"

namespace sf {

bool SnapshotWriter::backgroundAvailable() {
#ifdef __EMSCRIPTEN__
    // The page runs on one thread; the browser's storage is synced from the main thread anyway.
    return false;
#else
    return true;
#endif
}

SnapshotWriter::SnapshotWriter(std::string path, bool background)
    : m_path(std::move(path)), m_background(background && backgroundAvailable()) {}

SnapshotWriter::~SnapshotWriter() {
    forgetThreadOfParent();
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void SnapshotWriter::forgetThreadOfParent() {
    if (!m_thread.joinable() || m_threadPid == ::getpid()) {
        return;
    }
    // The handle names a thread of the parent: joining it here would wait forever, and a
    // joinable handle may not be destroyed, so it is let go. The lock and the wake-ups are made
    // anew, never destroyed: they may still count the parent's waiting thread, which would swallow
    // a wake-up or stall a destructor. What the parent had queued is the parent's to write.
    new std::thread(std::move(m_thread));
    new (&m_mutex) std::mutex();
    new (&m_wake) std::condition_variable();
    new (&m_idle) std::condition_variable();
    m_pending = nullptr;
    m_writing = false;
    m_stopping = false;
}

void SnapshotWriter::submit(Render render) {
    forgetThreadOfParent();
    if (m_background && !m_thread.joinable()) {
        try {
            m_threadPid = ::getpid();
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error& e) {
            // Out of threads: the save still gets written, only on the caller's time.
            std::fprintf(stderr, "save: no writer thread (%s); writing at once\n", e.what());
            m_background = false;
        }
    }
    if (!m_background) {
        write(render);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(render);
    }
    m_wake.notify_one();
}

bool SnapshotWriter::waitIdle() {
    forgetThreadOfParent();
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
    return lastSucceeded();
}

void SnapshotWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending) {
            // Stopping with nothing left to write.
            return;
        }
        Render render = std::move(m_pending);
        m_pending = nullptr;
        m_writing = true;
        lock.unlock();
        write(render);
        lock.lock();
        m_writing = false;
        if (!m_pending) {
            m_idle.notify_all();
        }
    }
}

void SnapshotWriter::write(const Render& render) {
    std::string error;
    const bool ok = writeFileAtomic(m_path, render(), &error);
    if (!ok && lastSucceeded()) {
        // Once per failing spell: the values stay in memory and the next snapshot tries again.
        std::fprintf(stderr, "save: %s; values kept in memory\n", error.c_str());
    }
    if (ok) {
        m_writes.fetch_add(1, std::memory_order_acq_rel);
    }
    m_lastOk.store(ok, std::memory_order_release);
}

}  // namespace sf
