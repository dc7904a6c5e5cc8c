#pragma once
// Writes snapshots of one file's content on a thread of its own, so the caller never waits on
// the disk. Each write replaces the file atomically (see atomic_file.h). Snapshots that queue up
// while a write is under way collapse into the newest one: the file only ever moves forward, and
// a burst of changes costs two writes, not one each.
// Where threads are not available (the browser) every snapshot is written at once, in the call.
// A failed write prints one line on stderr per failing spell; the next snapshot tries again.
//
// Thread safety: submit, waitIdle and the destructor from one owning thread; the counters and
// lastSucceeded from any thread. A child forked while the writer runs starts a writer of its own.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sf {

class SnapshotWriter {
public:
    // Makes the file's bytes; runs on the writer thread, so it must own everything it reads.
    using Render = std::function<std::string()>;

    // background false writes every snapshot at once in submit (the thread is never started).
    SnapshotWriter(std::string path, bool background);
    // Writes what is still queued, then stops the thread.
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // Queues a snapshot, replacing one that has not been started yet.
    void submit(Render render);
    // Returns once every submitted snapshot is on disk or has failed; true when the newest write
    // succeeded (or nothing was ever written).
    bool waitIdle();

    // The outcome of the newest finished write (true before the first).
    bool lastSucceeded() const { return m_lastOk.load(std::memory_order_acquire); }
    // Files written successfully; a burst of snapshots may take fewer writes than submits.
    long writeCount() const { return m_writes.load(std::memory_order_acquire); }

    // True when snapshots go to the writer thread, false when submit writes them at once.
    bool background() const { return m_background; }
    // True where threads are available.
    static bool backgroundAvailable();

private:
    void run();
    void write(const Render& render);
    void forgetThreadOfParent();

    const std::string m_path;
    bool m_background;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    Render m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    std::atomic<bool> m_lastOk{true};
    std::atomic<long> m_writes{0};
    // Started by the first submit, so a store that is only read costs no thread.
    std::thread m_thread;
    // The process that started it: a forked child inherits the handle but not the thread.
    int m_threadPid = 0;
};

}  // namespace sf
