#pragma once

#include <cstdint>

#include "lm/Interval.h"

namespace lm {

// Changes the node's opacity to a value.
class FadeAction : public Interval {
public:
    static FadeAction* to(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    FadeAction(float duration, uint8_t opacity);
    uint8_t m_end, m_start = 255;
};

}  // namespace lm
