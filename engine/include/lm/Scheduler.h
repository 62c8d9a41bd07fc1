#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lm {

// Timers keyed by (target, key). A target is any address: nodes pass
// themselves (their timers are paused while off stage), other objects may
// pass anything and their timers run at once and are never paused unless
// pauseTarget is called, and must unschedule themselves before they die
// (nodes do it for themselves). Scheduling, unscheduling and re-scheduling are all
// safe from inside a callback; a re-scheduled key keeps one timer and starts
// its interval again.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires after `delay` (when > 0), then every `interval` seconds (0 = every
    // frame), `repeat` more times after the first (kRepeatForever = no end).
    // `paused` applies when the target has no timers yet; pauseTarget and
    // resumeTarget then switch all of the target's timers.
    void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback fn, const void* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(Callback fn, const void* target, float delay, const std::string& key);
    // Every frame, before interval timers; lower priority first.
    void scheduleEveryFrame(const void* target, int priority, Callback fn, bool paused = false);
    void unscheduleEveryFrame(const void* target);
    bool isUpdateScheduled(const void* target) const;

    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs one frame of dt seconds.
    void update(float dt);
    // Live timers (interval + update), for tests and dumps.
    size_t timerCount() const;

private:
    struct Timer;
    struct Target;
    Target& targetFor(const void* target, bool paused);
    Timer* find(const void* target, const std::string& key) const;
    void kill(Timer* t);
    void compact();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<Timer>> m_updates;
    std::unordered_map<const void*, Target> m_targets;
    bool m_ticking = false;
    bool m_dirty = false;
};

}  // namespace lm
