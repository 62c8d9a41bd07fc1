#pragma once

#include "lm/Geometry.h"
#include "lm/Instant.h"

namespace lm {

// Puts the node at a point.
class PlaceAction : public Instant {
public:
    static PlaceAction* create(const Vec2& p);

protected:
    void execute() override;

private:
    explicit PlaceAction(const Vec2& p) : m_point(p) {}
    Vec2 m_point;
};

}  // namespace lm
