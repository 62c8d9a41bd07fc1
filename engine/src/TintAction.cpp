#include "lm/TintAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

TintAction::TintAction(float duration, const Color3& color) : Interval(duration), end_(color) {}

TintAction* TintAction::to(float duration, const Color3& color) {
    return autoreleased(new TintAction(duration, color));
}

void TintAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    start_ = target->getColor();
}

void TintAction::update(float t) {
    if (!target_) return;
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    target_->setColor(Color3(mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)));
}

}  // namespace lm
