#pragma once

#include "lm/Geometry.h"

namespace lm {

// One finger; locations are in design space (world coordinates).
class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& p) : id_(id), location_(p), previous_(p), start_(p) {}
    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& p) {
        previous_ = location_;
        location_ = p;
    }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

}  // namespace lm
