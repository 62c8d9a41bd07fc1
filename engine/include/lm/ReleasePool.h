#pragma once

#include <cstddef>
#include <thread>
#include <vector>

namespace lm {

class Object;

// Objects waiting for one deferred release. Drained once per frame by
// Stage::advance. Main thread only: additions from other threads are refused
// (the object leaks instead of racing).
class ReleasePool {
public:
    static ReleasePool& instance();

    // Returns false (and does nothing) off the main thread.
    bool add(Object* obj);
    // Releases everything added so far, including objects added while draining.
    // Does nothing off the main thread.
    void drain();
    size_t size() const { return m_objects.size(); }
    bool contains(const Object* obj) const;

    bool isMainThread() const;
    // The calling thread becomes the main thread (host start-up, tests).
    void setMainThread();

private:
    ReleasePool();
    std::vector<Object*> m_objects;
    std::vector<Object*> m_draining;
    std::thread::id m_main;
    bool m_drainingNow = false;
};

}  // namespace lm
