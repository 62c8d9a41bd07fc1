#pragma once

#include "lm/Node.h"
#include "lm/TouchListener.h"

namespace lm {

// Attaches a swallowing one-by-one listener to owner that hands each phase to
// the owner's own handlers, and only while it is still attached to that owner.
// The handlers are member pointers so that protected hooks can be passed from
// inside the class; virtual hooks still reach the most derived override.
template <typename T>
TouchListener* attachSwallowingTouches(T* owner, bool (T::*began)(const Touch&), void (T::*moved)(const Touch&),
                                       void (T::*ended)(const Touch&), void (T::*cancelled)(const Touch&)) {
    TouchListener* l = TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [owner, l, began](const Touch& t) { return l->getNode() == owner && (owner->*began)(t); };
    l->onMoved = [owner, l, moved](const Touch& t) {
        if (l->getNode() == owner) (owner->*moved)(t);
    };
    l->onEnded = [owner, l, ended](const Touch& t) {
        if (l->getNode() == owner) (owner->*ended)(t);
    };
    l->onCancelled = [owner, l, cancelled](const Touch& t) {
        if (l->getNode() == owner) (owner->*cancelled)(t);
    };
    owner->addTouchListener(l);
    return l;
}

}  // namespace lm
