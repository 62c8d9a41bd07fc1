/*
 * Tracks one finger as three points: where it began, where it was before the latest move and where
 * it is now.
 */
#pragma once

#include "lm/Geometry.h"

namespace lm {

// One finger; locations are in design space (world coordinates).
class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& p) : m_id(id), m_location(p), m_previous(p), m_start(p) {}
    int getId() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previous; }
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }
    // After a move from (10,10) to (14,10) the delta is (4,0); the start point stays as
    // constructed.
    void moveTo(const Vec2& p) {
        m_previous = m_location;
        m_location = p;
    }

private:
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

}  // namespace lm
