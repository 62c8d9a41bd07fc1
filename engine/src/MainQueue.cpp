/*
 * Collects functions posted from different threads and runs them in posting order when drain() is
 * called.
 */
#include "lm/MainQueue.h"

namespace lm {

MainQueue& MainQueue::instance() {
    // Allocated and not deleted, so code running during static destruction can still post.
    static MainQueue* q = new MainQueue();
    return *q;
}

void MainQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(fn));
}

size_t MainQueue::drain() {
    // A nested call from a posted function returns 0 instead of running later work early. The flag
    // is set outside the lock, so drain() belongs on one thread.
    if (m_draining) return 0;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue.empty()) return 0;
        batch.swap(m_queue);
    }
    // Run outside the lock: a function may post again (it runs next drain).
    m_draining = true;
    for (auto& fn : batch) fn();
    m_draining = false;
    return batch.size();
}

size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size();
}

void MainQueue::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
}

}  // namespace lm
