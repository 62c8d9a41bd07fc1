#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

// The process's own count of heap bytes in use: the sanitizer allocator's when
// the build has one (its quarantine left out), else malloc's.
size_t heapBytesInUse();

// Samples heapBytesInUse() every millisecond on a thread of its own, from
// construction to stop() or destruction; peak() is the most seen.
class PeakMemory {
public:
    PeakMemory();
    ~PeakMemory();
    PeakMemory(const PeakMemory&) = delete;
    PeakMemory& operator=(const PeakMemory&) = delete;

    void stop();
    size_t peak() const { return m_peak.load(); }
    size_t start() const { return m_start; }

private:
    size_t m_start = 0;
    std::atomic<size_t> m_peak{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
