#include "lm/MainQueue.h"

namespace lm {

MainQueue& MainQueue::instance() {
    static MainQueue* q = new MainQueue();
    return *q;
}

void MainQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
}

size_t MainQueue::drain() {
    if (draining_) return 0;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) return 0;
        batch.swap(queue_);
    }
    // Run outside the lock: a function may post again (it runs next drain).
    draining_ = true;
    for (auto& fn : batch) fn();
    draining_ = false;
    return batch.size();
}

size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void MainQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
}

}  // namespace lm
