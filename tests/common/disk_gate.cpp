/*
 * Swaps the open and rename entries of the file-call table for functions that can stall a writer
 * and record what it wrote. The test thread sets the held flag and the delay, and the writer reads
 * them when it creates a file. One mutex guards that state, and one condition variable carries
 * both signals: "a writer is waiting" to the test and "released" to the writer.
 */
#include "common/disk_gate.h"

#include <cassert>
#include <fcntl.h>
#include <thread>

#include "common/data_temp_dir.h"

namespace sftest {
namespace {

// The table takes plain function pointers, which carry no object, so the static functions find the
// gate here.
DiskGate* g_gate = nullptr;

sf::FileOps gatedOps(int (*open)(const char*, int, mode_t), int (*rename)(const char*, const char*)) {
    sf::FileOps ops = sf::systemFileOps();
    ops.open = open;
    ops.rename = rename;
    return ops;
}

}  // namespace

DiskGate::DiskGate() : m_ops(gatedOps(&DiskGate::open, &DiskGate::rename)) {
    assert(g_gate == nullptr && "one disk gate at a time");
    g_gate = this;
}

DiskGate::~DiskGate() {
    // A writer still blocked in open() uses this gate's mutex and condition variable, so it is let
    // go before they are destroyed.
    release();
    g_gate = nullptr;
}

void DiskGate::hold() {
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void DiskGate::release() {
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    m_changed.notify_all();
}

void DiskGate::waitUntilHeld() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting; });
}

void DiskGate::setDelay(std::chrono::microseconds delay) {
    std::lock_guard lock(m_mutex);
    m_delay = delay;
}

std::vector<std::string> DiskGate::written() const {
    std::lock_guard lock(m_mutex);
    return m_written;
}

int DiskGate::open(const char* path, int flags, mode_t mode) {
    DiskGate* gate = g_gate;
    // Only the start of a new file waits; the folder's open for its fsync goes through.
    if (gate != nullptr && (flags & O_CREAT) != 0) {
        std::unique_lock lock(gate->m_mutex);
        if (gate->m_held) {
            gate->m_waiting = true;
            gate->m_changed.notify_all();
            gate->m_changed.wait(lock, [gate] { return !gate->m_held; });
            gate->m_waiting = false;
        }
        // Copied under the lock and slept without it, so the test can still call the gate during a
        // long delay.
        const std::chrono::microseconds delay = gate->m_delay;
        lock.unlock();
        std::this_thread::sleep_for(delay);
    }
    return sf::systemFileOps().open(path, flags, mode);
}

int DiskGate::rename(const char* from, const char* to) {
    if (DiskGate* gate = g_gate; gate != nullptr) {
        // Read before the real rename, while the bytes are still under the old name.
        std::string bytes = readAll(from);
        std::lock_guard lock(gate->m_mutex);
        gate->m_written.push_back(std::move(bytes));
    }
    return sf::systemFileOps().rename(from, to);
}

}  // namespace sftest
