#pragma once

// Intrusive reference counting. Objects start with one reference owned by
// whoever called `new`; `create()` factories hand that reference to the
// release pool, so a fresh object lives until the end of the frame unless
// something retains it. Main thread only.

namespace lm {

class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Releases once when the release pool drains (end of the frame).
    Object* autorelease();
    unsigned getRefCount() const { return m_refs; }

private:
    unsigned m_refs = 1;
};

// Factory helper: `new T(args...)`, then autorelease.
template <class T, class... A>
T* make(A&&... args) {
    T* p = new T(static_cast<A&&>(args)...);
    p->autorelease();
    return p;
}

// Hands the caller's reference to the release pool; returns p (null stays null).
template <class T>
T* autoreleased(T* p) {
    if (p) p->autorelease();
    return p;
}

}  // namespace lm
