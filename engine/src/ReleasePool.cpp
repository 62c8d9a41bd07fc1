#include "lm/ReleasePool.h"

#include <algorithm>
#include <cstdio>

#include "lm/Object.h"

namespace lm {

ReleasePool& ReleasePool::instance() {
    // Never destroyed: objects may be released during exit.
    static ReleasePool* pool = new ReleasePool();
    return *pool;
}

namespace {
// Binds the pool to the thread that runs static initialisation, the process's
// main thread, before a worker that happens to create an object first can.
[[maybe_unused]] const bool g_boundAtStart = (ReleasePool::instance(), true);
}  // namespace

ReleasePool::ReleasePool() : m_main(std::this_thread::get_id()) {
    m_objects.reserve(256);
    m_draining.reserve(256);
}

bool ReleasePool::isMainThread() const { return std::this_thread::get_id() == m_main; }

void ReleasePool::setMainThread() { m_main = std::this_thread::get_id(); }

bool ReleasePool::add(Object* obj) {
    if (!obj) return false;
    if (!isMainThread()) {
        std::fprintf(stderr, "lm: autorelease off the main thread refused\n");
        return false;
    }
    m_objects.push_back(obj);
    return true;
}

void ReleasePool::drain() {
    if (m_drainingNow) return;  // a destructor asked again: the outer loop finishes the job
    if (!isMainThread()) {
        std::fprintf(stderr, "lm: release pool drain off the main thread refused\n");
        return;
    }
    m_drainingNow = true;
    // Releasing may destroy objects whose destructors autorelease more.
    while (!m_objects.empty()) {
        m_draining.swap(m_objects);
        for (Object* o : m_draining) o->release();
        m_draining.clear();
    }
    m_drainingNow = false;
}

bool ReleasePool::contains(const Object* obj) const {
    return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

}  // namespace lm
