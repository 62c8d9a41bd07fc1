#pragma once

#include <atomic>
#include <cstdint>

namespace lm {

// The one time source for scheduler, actions and the journal. It only moves
// when Stage::advance moves it. The main loop is the only writer, but the
// journal reads it from the network threads too, hence the atomics.
class Clock {
public:
    double now() const { return m_now.load(std::memory_order_relaxed); }
    uint64_t frames() const { return m_frames.load(std::memory_order_relaxed); }
    void advance(double dt) {
        m_now.store(m_now.load(std::memory_order_relaxed) + dt, std::memory_order_relaxed);
        m_frames.fetch_add(1, std::memory_order_relaxed);
    }
    void reset() {
        m_now.store(0, std::memory_order_relaxed);
        m_frames.store(0, std::memory_order_relaxed);
    }

private:
    std::atomic<double> m_now{0};
    std::atomic<uint64_t> m_frames{0};
};

}  // namespace lm
