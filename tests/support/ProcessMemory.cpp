/*
 * Heap use is read on demand by one function, and a background thread polls it and keeps the
 * highest reading, so a spike that rises and falls between two polls can be missed.
 */
#include "ProcessMemory.h"

#include <malloc.h>

#include <chrono>

// Present only in sanitizer builds.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

size_t heapBytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 m = mallinfo2();
    // uordblks leaves out blocks that malloc got straight from mmap, so hblkhd adds them.
    return m.uordblks + m.hblkhd;
}

PeakMemory::PeakMemory() : m_start(heapBytesInUse()) {
    m_peak = m_start;
    m_thread = std::thread([this] {
        while (!m_stop.load()) {
            const size_t now = heapBytesInUse();
            if (now > m_peak.load()) m_peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

PeakMemory::~PeakMemory() { stop(); }

void PeakMemory::stop() {
    m_stop = true;
    // After the join the thread is no longer joinable, so the destructor can follow an explicit
    // stop().
    if (m_thread.joinable()) m_thread.join();
}
