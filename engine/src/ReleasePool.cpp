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

ReleasePool::ReleasePool() : main_(std::this_thread::get_id()) {
    objects_.reserve(256);
    draining_.reserve(256);
}

bool ReleasePool::isMainThread() const { return std::this_thread::get_id() == main_; }

void ReleasePool::setMainThread() { main_ = std::this_thread::get_id(); }

bool ReleasePool::add(Object* obj) {
    if (!obj) return false;
    if (!isMainThread()) {
        std::fprintf(stderr, "lm: autorelease off the main thread refused\n");
        return false;
    }
    objects_.push_back(obj);
    return true;
}

void ReleasePool::drain() {
    if (drainingNow_) return;  // a destructor asked again: the outer loop finishes the job
    if (!isMainThread()) {
        std::fprintf(stderr, "lm: release pool drain off the main thread refused\n");
        return;
    }
    drainingNow_ = true;
    // Releasing may destroy objects whose destructors autorelease more.
    while (!objects_.empty()) {
        draining_.swap(objects_);
        for (Object* o : draining_) o->release();
        draining_.clear();
    }
    drainingNow_ = false;
}

bool ReleasePool::contains(const Object* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

}  // namespace lm
