#include "lm/Object.h"

#include <cassert>

#include "lm/ReleasePool.h"

namespace lm {

Object::~Object() = default;

void Object::retain() {
    assert(refs_ > 0);
    ++refs_;
}

void Object::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

}  // namespace lm
