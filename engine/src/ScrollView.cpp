#include "lm/ScrollView.h"

#include <algorithm>

#include "lm/SwallowingTouches.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

namespace lm {

namespace {
const char* const kAnimKey = "lm.ScrollView.animate";
const Size kNoSize{};
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* v = new ScrollView();
    if (!v->initScrollView(viewSize, container)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool ScrollView::initScrollView(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    listener_ = attachSwallowingTouches(this, &ScrollView::onTouchBegan, &ScrollView::onTouchMoved,
                                        &ScrollView::onTouchEnded, &ScrollView::onTouchCancelled);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    onScrolled();
}

Rect ScrollView::getViewRect() const { return getNodeToWorldTransform().apply(Rect{Vec2{0, 0}, getContentSize()}); }

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    container->retain();
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    if (container_) removeChild(container_, true);
    container_ = container;
    container_->setAnchorIgnored(false);
    container_->setAnchorPoint(Vec2{0, 0});
    container_->setPosition(Vec2{0, 0});
    addChild(container_);
    container->release();
}

void ScrollView::setContainerSize(const Size& size) {
    if (!container_) return;
    container_->setContentSize(size);
}

const Size& ScrollView::getContainerSize() const { return container_ ? container_->getContentSize() : kNoSize; }

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2{}; }

Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2{};
    const Size& view = getContentSize();
    const Size& c = container_->getContentSize();
    return Vec2{view.width - c.width * container_->getScaleX(), view.height - c.height * container_->getScaleY()};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // A narrow container keeps its left edge, a short one its top edge.
    const float x = std::min(std::max(offset.x, lo.x), hi.x);
    const float y = std::max(std::min(offset.y, hi.y), lo.y);
    return Vec2{x, y};
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    const Vec2 target = bounceable_ ? offset : clampOffset(offset);
    stopScrolling();
    if (!animated || !isRunning()) {
        applyOffset(target);
        return;
    }
    animating_ = true;
    animFrom_ = getContentOffset();
    animTo_ = target;
    animElapsed_ = 0.f;
    schedule(
        [this](float dt) {
            animElapsed_ += dt;
            const float t = std::min(1.f, animElapsed_ / kAnimationSeconds);
            const Vec2 to = animTo_;
            if (t >= 1.f) stopScrolling();
            applyOffset(animFrom_ + (to - animFrom_) * t);
        },
        0.f, kAnimKey);
}

void ScrollView::applyOffset(const Vec2& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    retain();  // the delegate may remove the view
    onScrolled();
    if (delegate_) delegate_->scrollViewDidScroll(this);
    release();
}

void ScrollView::stopScrolling() {
    if (!animating_) return;
    animating_ = false;
    unschedule(kAnimKey);
}

Vec2 ScrollView::project(const Vec2& delta) const {
    switch (direction_) {
        case Direction::Horizontal:
            return Vec2{delta.x, 0};
        case Direction::Vertical:
            return Vec2{0, delta.y};
        case Direction::Both:
            break;
    }
    return delta;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (tracking_ || !touchEnabled_ || !isRunning() || !container_) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (!getViewRect().containsPoint(touch.getLocation())) return false;
    stopScrolling();
    tracking_ = true;
    touchMoved_ = false;
    touchId_ = touch.getId();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    Vec2 delta;
    if (!touchMoved_) {
        const Vec2 travel = project(touch.getLocation() - touch.getStartLocation());
        if (travel.length() < kDragThreshold) return;
        touchMoved_ = true;
        delta = travel;  // nothing moved yet: catch up with the finger
    } else {
        delta = project(touch.getLocation() - touch.getPreviousLocation());
    }
    setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::finishTouch() {
    tracking_ = false;
    touchId_ = -1;
    const Vec2 off = getContentOffset();
    const Vec2 inside = clampOffset(off);
    if (inside != off) setContentOffset(inside, true);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    finishTouch();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    finishTouch();
}

void ScrollView::onExit() {
    tracking_ = false;
    touchId_ = -1;
    if (animating_) {
        const Vec2 to = animTo_;
        stopScrolling();
        if (container_) container_->setPosition(to);
    }
    Layer::onExit();
}

}  // namespace lm
