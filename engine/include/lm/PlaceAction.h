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
    explicit PlaceAction(const Vec2& p) : p_(p) {}
    Vec2 p_;
};

}  // namespace lm
