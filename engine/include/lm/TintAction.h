#pragma once

#include "lm/Geometry.h"
#include "lm/Interval.h"

namespace lm {

// Changes the node's colour to a value.
class TintAction : public Interval {
public:
    static TintAction* to(float duration, const Color3& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintAction(float duration, const Color3& color);
    Color3 m_end, m_start;
};

}  // namespace lm
