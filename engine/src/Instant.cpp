/*
 * Runs execute() once per start, at the first update that has a target, whatever the time passed
 * in.
 */
#include "lm/Instant.h"

namespace lm {

void Instant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void Instant::step(float dt) {
    (void)dt;
    update(1);
}

void Instant::update(float t) {
    (void)t;
    if (m_done || !m_target) return;
    m_done = true;
    execute();
}

}  // namespace lm
