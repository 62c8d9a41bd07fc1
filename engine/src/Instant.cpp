#include "lm/Instant.h"

namespace lm {

void Instant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void Instant::step(float dt) {
    (void)dt;
    update(1);
}

void Instant::update(float t) {
    (void)t;
    if (done_ || !target_) return;
    done_ = true;
    execute();
}

}  // namespace lm
