/*
 * Fades a node's colour from the one it has when the action starts to a fixed end colour, mixing
 * each channel linearly by the progress given to update().
 */
#include "lm/TintAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

TintAction::TintAction(float duration, const Color3& color) : Interval(duration), m_end(color) {}

TintAction* TintAction::to(float duration, const Color3& color) {
    return autoreleased(new TintAction(duration, color));
}

void TintAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_start = target->getColor();
}

void TintAction::update(float t) {
    if (!m_target) return;
    // The difference may be negative: 200 to 100 at t = 0.25 gives 175.
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    m_target->setColor(Color3(mix(m_start.r, m_end.r), mix(m_start.g, m_end.g), mix(m_start.b, m_end.b)));
}

}  // namespace lm
