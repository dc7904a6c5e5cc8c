#pragma once
// Stands between the save's writer thread and the disk for the length of a scope: it can hold the
// writer at the start of its next file (until released, or for a set delay) and it keeps every
// file it sees renamed into place, in order, so a test knows which snapshots reached the disk.
// One gate at a time; it replaces the file-call table (scoped_file_ops.h) while it lives.
// Declare it before the store it watches, so the store and its writer are gone before the gate,
// and release a held gate before the store goes (the store finishes its queue when it closes).

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "common/scoped_file_ops.h"

namespace sftest {

class DiskGate {
public:
    DiskGate();
    // Releases a held writer before the system's calls come back.
    ~DiskGate();
    DiskGate(const DiskGate&) = delete;
    DiskGate& operator=(const DiskGate&) = delete;

    // The next file the writer starts waits until release().
    void hold();
    void release();
    // Returns once a writer is waiting at a held gate.
    void waitUntilHeld();
    // Every file start waits this long first (a slow disk).
    void setDelay(std::chrono::microseconds delay);

    // The content of each file renamed into place, oldest first.
    std::vector<std::string> written() const;

private:
    static int open(const char* path, int flags, mode_t mode);
    static int rename(const char* from, const char* to);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_waiting = false;
    std::chrono::microseconds m_delay{0};
    std::vector<std::string> m_written;
    ScopedFileOps m_ops;
};

}  // namespace sftest
