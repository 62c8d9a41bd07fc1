#pragma once

// What the two sources of the lobby hub share: a timer both schedule, the anchors
// and small action helpers.

#include <initializer_list>

#include "lm/Actions.h"
#include "lm/Geometry.h"
#include "utils/AnimatePacker.h"

namespace lobbyhub {

inline const char* const kHeadTimer = "updateUserHead";
inline const lm::Vec2 kTopLeft(0, 1);
inline const lm::Vec2 kBottomLeft(0, 0);
inline const lm::Vec2 kMiddle(0.5f, 0.5f);
inline lm::Action* foreverSeq(std::initializer_list<lm::Action*> steps) {
    return lm::act::forever(lm::act::sequence(steps));
}
// A named animation of the packer, null when it is not loaded.
inline lm::Action* animate(const char* name) { return AnimatePacker::getInstance()->getAnimate(name); }

}  // namespace lobbyhub
