/*
 * Covers the screen with a turning circle and claims each touch until dismiss takes the layer off
 * its parent.
 */
#include "hall/components/WrcLoading.h"

#include "lm/Actions.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

WrcLoading* WrcLoading::create() {
    auto* l = new WrcLoading();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool WrcLoading::init() {
    if (!lm::Layer::init()) return false;
    setName("WrcLoading");
    lm::TouchListener* swallow = lm::TouchListener::create();
    // Returning true claims the touch, and swallowing then keeps it from the nodes below.
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->setSwallow(true);
    addTouchListener(swallow);
    loading();
    return true;
}

void WrcLoading::loading() {
    lm::Sprite* circle = lm::Sprite::createWithFrameName("loading_circle.png");
    // A missing frame gives an empty sprite, so the calls below still have an object and touches
    // stay blocked.
    if (!circle) circle = lm::Sprite::create();
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    const lm::Vec2 origin = lm::Stage::instance().getDisplayOrigin();
    circle->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // The origin shifts the centre: width 960 with origin.x 20 gives x 500.
    circle->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(circle, 0, kTagCircle);
    circle->startAction(lm::act::forever(lm::act::rotateBy(1.0f, 360.f)));
}

void WrcLoading::dismiss() { removeFromParentAndCleanup(true); }
