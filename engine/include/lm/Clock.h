#pragma once

#include <atomic>
#include <cstdint>

namespace lm {

// The one time source for scheduler, actions and the journal. It only moves
// when Stage::advance moves it. The main loop is the only writer, but the
// journal reads it from the network threads too, hence the atomics.
class Clock {
public:
    double now() const { return now_.load(std::memory_order_relaxed); }
    uint64_t frames() const { return frames_.load(std::memory_order_relaxed); }
    void advance(double dt) {
        now_.store(now_.load(std::memory_order_relaxed) + dt, std::memory_order_relaxed);
        frames_.fetch_add(1, std::memory_order_relaxed);
    }
    void reset() {
        now_.store(0, std::memory_order_relaxed);
        frames_.store(0, std::memory_order_relaxed);
    }

private:
    std::atomic<double> now_{0};
    std::atomic<uint64_t> frames_{0};
};

}  // namespace lm
