#include "platform/Courier.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "lm/MainQueue.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"

namespace platform {

namespace {
// A delay of 0 still waits for a scheduler tick.
constexpr float kMinDelay = 1e-4f;

lm::Scheduler& scheduler() { return *lm::Stage::instance().getScheduler(); }

std::string keyFor(unsigned long id) { return "platform.answer." + std::to_string(id); }
}  // namespace

// The answers on their way. Queued work holds it weakly, so a courier that is gone
// delivers nothing.
struct Courier::Post {
    std::mutex mutex;
    unsigned long nextId = 0;
    std::map<unsigned long, std::function<void()>> pending;

    // Takes the answer out (it may send new ones or cancel the rest); empty when cancelled.
    std::function<void()> take(unsigned long id) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = pending.find(id);
        if (it == pending.end()) return nullptr;
        std::function<void()> fn = std::move(it->second);
        pending.erase(it);
        return fn;
    }
    bool has(unsigned long id) {
        std::lock_guard<std::mutex> lock(mutex);
        return pending.count(id) != 0;
    }
};

Courier::Courier() : m_post(std::make_shared<Post>()) {}

Courier::~Courier() { cancelAll(); }

void Courier::send(float delay, std::function<void()> fn) {
    unsigned long id = 0;
    {
        std::lock_guard<std::mutex> lock(m_post->mutex);
        id = m_post->nextId++;
        m_post->pending.emplace(id, std::move(fn));
    }
    const float wait = delay > kMinDelay ? delay : kMinDelay;
    std::weak_ptr<Post> weak = m_post;
    // The scheduler belongs to the main thread: the timer is set there, on the next frame.
    lm::MainQueue::instance().post([weak, id, wait] {
        std::shared_ptr<Post> post = weak.lock();
        if (!post || !post->has(id)) return;
        scheduler().scheduleOnce(
            [weak, id](float) {
                if (std::shared_ptr<Post> p = weak.lock())
                    if (std::function<void()> answer = p->take(id)) answer();
            },
            post.get(), wait, keyFor(id));
    });
}

void Courier::cancelAll() {
    {
        std::lock_guard<std::mutex> lock(m_post->mutex);
        if (m_post->pending.empty()) return;
        m_post->pending.clear();
    }
    scheduler().unscheduleAllForTarget(m_post.get());
}

std::size_t Courier::pending() const {
    std::lock_guard<std::mutex> lock(m_post->mutex);
    return m_post->pending.size();
}

}  // namespace platform
