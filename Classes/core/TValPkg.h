#pragma once

#include "lm/Object.h"

// A tagged value carried by a notice: 0 none, 1 int, 2 float, 3 object pointer, 4 bool.
// Reference-counted but not a scene node: notices are made and freed on the task thread,
// and a node's destructor belongs to the main thread.
class TValPkg : public lm::Object {
public:
    enum Type { kNone = 0, kInt = 1, kFloat = 2, kObject = 3, kBool = 4 };

    TValPkg() = default;
    explicit TValPkg(int v) : m_type(kInt) { m_value.i = v; }
    explicit TValPkg(float v) : m_type(kFloat) { m_value.f = v; }
    explicit TValPkg(void* v) : m_type(kObject) { m_value.p = v; }
    explicit TValPkg(bool v) : m_type(kBool) { m_value.b = v; }

    int type() const { return m_type; }
    int toInt() const { return m_type == kInt ? m_value.i : -1; }
    float toFloat() const { return m_type == kFloat ? m_value.f : -1.0f; }
    void* toObject() const { return m_type == kObject ? m_value.p : nullptr; }
    bool toBoolean() const { return m_type == kBool ? m_value.b : false; }

private:
    int m_type = kNone;
    union {
        int i;
        float f;
        void* p;
        bool b;
    } m_value{};
};
