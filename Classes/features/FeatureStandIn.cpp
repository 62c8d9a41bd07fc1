/*
 * Makes a layer that claims every touch offered to its listener, and closes it with its callback
 * run at most once.
 */
#include "features/TableFeatureStandIn.h"

#include "lm/Touch.h"
#include "lm/TouchListener.h"

bool TableFeatureStandIn::initStandIn(const std::string& name) {
    if (!init()) return false;
    setName(name);
    lm::TouchListener* swallow = lm::TouchListener::create();
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->setSwallow(true);
    addTouchListener(swallow);
    return true;
}

void TableFeatureStandIn::dismiss() {
    // Moved out first, so a nested dismiss() cannot run it again.
    std::function<void()> cb = std::move(m_onClose);
    m_onClose = nullptr;
    // Keeps the object alive through its removal and the callback.
    retain();
    removeFromParentAndCleanup(true);
    if (cb) cb();
    release();
}
