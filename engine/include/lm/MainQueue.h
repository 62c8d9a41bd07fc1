#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace lm {

// Work handed to the main thread. post() from any thread; drain() runs on the
// main thread (Stage::advance) and runs what was posted before it started.
class MainQueue {
public:
    static MainQueue& instance();

    void post(std::function<void()> fn);
    // Returns how many functions ran. A drain from inside a drained function
    // runs nothing (0): later posts must not overtake the rest of the batch.
    size_t drain();
    size_t pending() const;
    void clear();

private:
    MainQueue() = default;
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_queue;
    bool m_draining = false;  // main thread only
};

}  // namespace lm
