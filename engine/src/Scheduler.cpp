/*
 * Runs callbacks once a frame or at intervals, grouped under an opaque target pointer. m_timers
 * and m_updates own the Timer records, while m_targets holds plain pointers to the live ones.
 * Unscheduling therefore only marks a record dead and detaches it from its target, and compact()
 * frees it when no tick is walking the vectors. update() compacts if needed, calls the every-frame
 * callbacks in priority order, advances the interval timers, then compacts again if a callback
 * changed something.
 */
#include "lm/Scheduler.h"

#include <algorithm>

namespace lm {

namespace {
// Tolerance on time comparisons, so that 6 frames of 1/60 s make 0.1 s.
constexpr double kEpsilon = 1e-5;
}  // namespace

struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    // Shared so that a callback that re-schedules itself keeps running.
    std::shared_ptr<Callback> fn;
    // Zero means the timer is due whenever update() reaches it, whatever the frame time.
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    // Calls made since the last schedule(). It is not advanced for kRepeatForever, so it cannot
    // wrap there.
    unsigned fired = 0;
    // Raised by each schedule() on this record, so update() can tell that a callback renewed its
    // own timer.
    unsigned generation = 0;
    int priority = 0;
    bool waitingDelay = false;
    bool paused = false;
    bool dead = false;
};

struct Scheduler::Target {
    std::vector<Timer*> timers;
    Timer* update = nullptr;
    bool paused = false;
};

Scheduler::Scheduler() {
    m_timers.reserve(64);
    m_updates.reserve(64);
}

Scheduler::~Scheduler() = default;

// The paused argument counts only when the entry is created here; a known target keeps the state
// it already has.
Scheduler::Target& Scheduler::targetFor(const void* target, bool paused) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) return it->second;
    Target& t = m_targets[target];
    t.paused = paused;
    return t;
}

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    for (Timer* t : it->second.timers)
        if (t->key == key) return t;
    return nullptr;
}

// A target has at most one timer per key: scheduling an existing key renews that record in place,
// with new timing and callback but its pause state untouched. An empty callback is ignored and
// leaves an existing timer running.
void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!fn) return;
    Timer* t = find(target, key);
    if (!t) {
        Target& entry = targetFor(target, paused);
        m_timers.push_back(std::make_unique<Timer>());
        t = m_timers.back().get();
        t->target = target;
        t->key = key;
        // Taken from the entry, not from the argument, so a new timer on a paused target stays
        // paused until resumeTarget().
        t->paused = entry.paused;
        entry.timers.push_back(t);
    }
    // New or renewed: the interval starts again from now.
    t->fn = std::make_shared<Callback>(std::move(fn));
    t->interval = interval > 0 ? interval : 0;
    t->delay = delay > 0 ? delay : 0;
    t->waitingDelay = delay > 0;
    t->elapsed = 0;
    t->repeat = repeat;
    t->fired = 0;
    ++t->generation;
}

void Scheduler::schedule(Callback fn, const void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(fn), target, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::scheduleOnce(Callback fn, const void* target, float delay, const std::string& key) {
    // Interval 0 with repeat 0 gives a single call after the delay. Without a delay it comes in
    // the first update() that reaches the timer.
    schedule(std::move(fn), target, 0, 0, delay, false, key);
}

void Scheduler::scheduleEveryFrame(const void* target, int priority, Callback fn, bool paused) {
    if (!fn) return;
    Target& entry = targetFor(target, paused);
    if (entry.update) {
        entry.update->fn = std::make_shared<Callback>(std::move(fn));
        // With the same priority the record keeps its place and its pause state, and only the
        // callback changes.
        if (entry.update->priority == priority) return;
        // Priority changed: re-insert in order.
        kill(entry.update);
        entry.update = nullptr;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->fn = std::make_shared<Callback>(std::move(fn));
    t->priority = priority;
    t->paused = entry.paused;
    entry.update = t.get();
    // After every live update of the same or lower priority.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::unique_ptr<Timer>& u) { return p < u->priority; });
    if (m_ticking) {
        // Inserting mid-tick would shift indices; append and re-sort at compaction.
        m_updates.push_back(std::move(t));
        // Nothing died here, but compact() is also what sorts, and it runs only when this flag is
        // set.
        m_dirty = true;
    } else {
        m_updates.insert(pos, std::move(t));
    }
}

void Scheduler::unscheduleEveryFrame(const void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end() || !it->second.update) return;
    kill(it->second.update);
    it->second.update = nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.update;
}

// The record must stay allocated, because update() may be inside its callback right now. Each
// caller also drops the pointer from m_targets; otherwise it would dangle after compact().
void Scheduler::kill(Timer* t) {
    t->dead = true;
    m_dirty = true;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    auto& list = it->second.timers;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->key == key) {
            // The key may be the timer's own string, as when update() ends a finished timer. It
            // stays valid because kill() does not free the record.
            kill(list[i]);
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    for (Timer* t : it->second.timers) kill(t);
    if (it->second.update) kill(it->second.update);
    // The entry itself goes now: the same address may be reused by a new object.
    m_targets.erase(it);
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) kill(t.get());
    for (auto& t : m_updates) kill(t.get());
    m_targets.clear();
    // During a tick the loops in update() still index both vectors, so the freeing is left to the
    // end of that tick.
    if (!m_ticking) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(const void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;  // nothing to pause; new timers say for themselves
    Target& entry = it->second;
    // Kept on the entry as well, so timers scheduled later inherit it.
    entry.paused = true;
    for (Timer* t : entry.timers) t->paused = true;
    if (entry.update) entry.update->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    Target& entry = it->second;
    entry.paused = false;
    for (Timer* t : entry.timers) t->paused = false;
    if (entry.update) entry.update->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    if (m_dirty) compact();
    m_ticking = true;
    // Timers added during this frame start with the next one.
    size_t nu = m_updates.size();
    for (size_t i = 0; i < nu; ++i) {
        Timer* t = m_updates[i].get();
        // Looked up afresh on each turn, since an earlier callback in this pass may have killed or
        // paused this one.
        if (t->dead || t->paused) continue;
        std::shared_ptr<Callback> fn = t->fn;
        (*fn)(dt);
    }
    // Measured after the every-frame pass, so a timer scheduled by one of those callbacks already
    // gets this frame's dt, while one added by an interval callback lies beyond nt.
    size_t nt = m_timers.size();
    for (size_t i = 0; i < nt; ++i) {
        Timer* t = m_timers[i].get();
        // A paused timer gains no time and later goes on from the elapsed value it had.
        if (t->dead || t->paused) continue;
        t->elapsed += dt;
        // Catch up when one frame covers several intervals.
        while (!t->dead && !t->paused) {
            // The delay replaces the first interval: with delay 1 and interval 0.5 the calls fall
            // at 1, 1.5, 2 seconds. With interval 0.1 and dt 0.25 the loop calls twice, passing
            // 0.1 each time, and carries 0.05 over.
            double need = t->waitingDelay ? t->delay : t->interval;
            if (t->elapsed + kEpsilon < need) break;
            double arg = need > 0 ? need : t->elapsed;
            // The tolerance can let a call come slightly early, which would leave a negative
            // remainder; it is cut to zero.
            t->elapsed = need > 0 ? std::max(0.0, t->elapsed - need) : 0;
            t->waitingDelay = false;
            unsigned gen = t->generation;
            std::shared_ptr<Callback> fn = t->fn;
            (*fn)(static_cast<float>(arg));
            // After a renewal the counters belong to the new schedule, so this call must not be
            // counted against it.
            if (t->dead || t->generation != gen) break;  // unscheduled or renewed inside
            // repeat counts the calls after the first: with repeat 2 the test sees fired as 0, 1,
            // 2 and ends the timer after the third call.
            if (t->repeat != kRepeatForever && t->fired++ >= t->repeat) {
                unschedule(t->key, t->target);
                break;
            }
            if (need <= 0) break;  // per-frame timer: once a frame
        }
    }
    m_ticking = false;
    if (m_dirty) compact();
}

// Must not run while update() is looping, since it frees records and shifts indices.
void Scheduler::compact() {
    auto deadPred = [](const std::unique_ptr<Timer>& t) { return t->dead; };
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), deadPred), m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), deadPred), m_updates.end());
    // Puts updates appended during a tick in their place; being stable, it keeps insertion order
    // within one priority.
    std::stable_sort(
        m_updates.begin(), m_updates.end(),
        [](const std::unique_ptr<Timer>& a, const std::unique_ptr<Timer>& b) { return a->priority < b->priority; });
    // An entry with nothing left goes together with its paused flag, so the next schedule for that
    // target starts from its own argument.
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (it->second.timers.empty() && !it->second.update)
            it = m_targets.erase(it);
        else
            ++it;
    }
    m_dirty = false;
}

// Dead records may linger until compact(), so they are skipped in the count.
size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (auto& t : m_timers) n += t->dead ? 0 : 1;
    for (auto& t : m_updates) n += t->dead ? 0 : 1;
    return n;
}

}  // namespace lm
