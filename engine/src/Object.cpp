/*
 * Intrusive reference counting: the release that reaches zero deletes the object, while
 * autorelease() leaves one reference for ReleasePool to drop when drained.
 */
#include "lm/Object.h"

#include <cassert>

#include "lm/ReleasePool.h"

namespace lm {

Object::~Object() = default;

void Object::retain() {
    assert(m_refs > 0);
    ++m_refs;
}

void Object::release() {
    assert(m_refs > 0);
    if (--m_refs == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

}  // namespace lm
