/*
 * Makes a named, empty layer that swallows touches, and closes it by detaching it before its close
 * callback runs at most once.
 */
#include "features/TableFeatureStandIn.h"

#include "lm/Touch.h"
#include "lm/TouchListener.h"

TableFeatureStandIn* TableFeatureStandIn::create(const std::string& name) {
    TableFeatureStandIn* l = new TableFeatureStandIn();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->setName(name);
    lm::TouchListener* swallow = lm::TouchListener::create();
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->setSwallow(true);
    l->addTouchListener(swallow);
    l->autorelease();
    return l;
}

void TableFeatureStandIn::dismiss() {
    std::function<void()> cb = std::move(m_onClose);
    m_onClose = nullptr;
    // Removal may drop the last other reference, and release() below still needs the object.
    retain();
    removeFromParentAndCleanup(true);
    if (cb) cb();
    release();
}
