/*
 * Runs several actions side by side on one target, as one interval that lasts as long as its
 * longest member.
 */
#include "lm/SpawnAction.h"

#include <algorithm>

namespace lm {

SpawnAction::SpawnAction(const std::vector<Action*>& actions) {
    float longest = 0;
    for (Action* a : actions) {
        if (!a) continue;
        // This reference is given back in the destructor.
        a->retain();
        m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    setDuration(longest);
}

SpawnAction* SpawnAction::create(const std::vector<Action*>& actions) { return autoreleased(new SpawnAction(actions)); }

SpawnAction::~SpawnAction() {
    for (Action* a : m_actions) a->release();
}

void SpawnAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    for (Action* a : m_actions) a->startWithTarget(target);
}

void SpawnAction::update(float t) {
    for (Action* a : m_actions) {
        // Checked before each child, since an earlier child's update may have cleared the target.
        if (!m_target) return;
        float d = a->getDuration();
        // With children of 1 s and 2 s, t = 0.25 gives the short one 0.25 * 2 / 1 = 0.5; from t =
        // 0.5 on it stays at 1.
        float local = (d > 0 && t < 1) ? std::min(1.0f, t * m_duration / d) : 1.0f;
        a->update(local);
    }
}

void SpawnAction::stop() {
    for (Action* a : m_actions) a->stop();
    Interval::stop();
}

}  // namespace lm
