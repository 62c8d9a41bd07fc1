/*
 * Animates a ProgressShape's percentage linearly over the interval. The two create() forms differ
 * in whether the start is given or taken from the target when the action starts; update() relies
 * on that start having been set.
 */
#include "lm/ProgressTween.h"

#include "lm/ProgressShape.h"

namespace lm {

ProgressTween* ProgressTween::create(float duration, float to) {
    auto* a = new ProgressTween(duration, false, 0.f, to);
    a->autorelease();
    return a;
}

ProgressTween* ProgressTween::create(float duration, float from, float to) {
    auto* a = new ProgressTween(duration, true, from, to);
    a->autorelease();
    return a;
}

void ProgressTween::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressShape*>(target);
    m_start = m_hasFrom ? m_from : (timer ? timer->getPercentage() : 0.f);
}

void ProgressTween::update(float t) {
    auto* timer = dynamic_cast<ProgressShape*>(m_target);
    if (!timer) return;
    // From 20 to 80, t = 0.5 gives 20 + 60 * 0.5 = 50. Results outside 0 to 100 are clamped by the
    // setter.
    timer->setPercentage(m_start + (m_to - m_start) * t);
}

namespace act {
ProgressTween* progressTo(float duration, float percentage) { return ProgressTween::create(duration, percentage); }
ProgressTween* progressFromTo(float duration, float fromPercentage, float toPercentage) {
    return ProgressTween::create(duration, fromPercentage, toPercentage);
}
}  // namespace act

}  // namespace lm
