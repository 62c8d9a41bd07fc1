/*
 * Shows a container node through a view of fixed size and moves it by dragging or by a timed
 * animation. The scroll offset is the container's position. Drags and animation steps both end in
 * applyOffset(), which moves the container and then informs onScrolled() and the delegate.
 * onTouchBegan() claims one finger, onTouchMoved() scrolls once the drag threshold is passed, and
 * finishTouch() glides back when the offset lies outside its limits.
 */
#include "lm/ScrollView.h"

#include <algorithm>

#include "lm/SwallowingTouches.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

namespace lm {

namespace {
const char* const kAnimKey = "lm.ScrollView.animate";
// Returned by reference when there is no container, so it has to outlive the call.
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
    m_listener = attachSwallowingTouches(this, &ScrollView::onTouchBegan, &ScrollView::onTouchMoved,
                                         &ScrollView::onTouchEnded, &ScrollView::onTouchCancelled);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    onScrolled();
}

Rect ScrollView::getViewRect() const { return getNodeToWorldTransform().apply(Rect{Vec2{0, 0}, getContentSize()}); }

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    // Leaving the old parent may drop the last reference. This one keeps the node alive until
    // addChild() has taken it, and is given back at the end.
    container->retain();
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    if (m_container) removeChild(m_container, true);
    m_container = container;
    m_container->setAnchorIgnored(false);
    // The offset arithmetic needs the position to mean the container's lower left corner.
    m_container->setAnchorPoint(Vec2{0, 0});
    m_container->setPosition(Vec2{0, 0});
    addChild(m_container);
    container->release();
}

void ScrollView::setContainerSize(const Size& size) {
    if (!m_container) return;
    m_container->setContentSize(size);
}

const Size& ScrollView::getContainerSize() const { return m_container ? m_container->getContentSize() : kNoSize; }

Vec2 ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2{}; }

// The offset at which the container's top right corner meets the view's. A view 100 high with a
// container 300 high at scale 1 gives y = -200; a container smaller than the view gives a positive
// value.
Vec2 ScrollView::minContainerOffset() const {
    if (!m_container) return Vec2{};
    const Size& view = getContentSize();
    const Size& c = m_container->getContentSize();
    return Vec2{view.width - c.width * m_container->getScaleX(), view.height - c.height * m_container->getScaleY()};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // A narrow container keeps its left edge, a short one its top edge.
    const float x = std::min(std::max(offset.x, lo.x), hi.x);
    // The clamping order differs from x on purpose and matters when lo exceeds hi: x then ends at
    // hi, y at lo. A container 60 high in a view of 100 has lo.y = 40, which puts its top edge at
    // 100.
    const float y = std::max(std::min(offset.y, hi.y), lo.y);
    return Vec2{x, y};
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    // A bounceable view accepts offsets beyond the limits; finishTouch() brings them back after a
    // drag.
    const Vec2 target = m_bounceable ? offset : clampOffset(offset);
    stopScrolling();
    if (!animated || !isRunning()) {
        applyOffset(target);
        return;
    }
    m_animating = true;
    m_animFrom = getContentOffset();
    m_animTo = target;
    m_animElapsed = 0.f;
    schedule(
        [this](float dt) {
            m_animElapsed += dt;
            const float t = std::min(1.f, m_animElapsed / kAnimationSeconds);
            const Vec2 to = m_animTo;
            // Stopped before the last move, so that an animation started by the delegate during
            // applyOffset() is not cancelled here.
            if (t >= 1.f) stopScrolling();
            applyOffset(m_animFrom + (to - m_animFrom) * t);
        },
        0.f, kAnimKey);
}

void ScrollView::applyOffset(const Vec2& offset) {
    if (!m_container) return;
    m_container->setPosition(offset);
    retain();  // the delegate may remove the view
    onScrolled();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
    release();
}

void ScrollView::stopScrolling() {
    if (!m_animating) return;
    m_animating = false;
    unschedule(kAnimKey);
}

Vec2 ScrollView::project(const Vec2& delta) const {
    switch (m_direction) {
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
    // A second finger is refused while one is being tracked.
    if (m_tracking || !m_touchEnabled || !isRunning() || !m_container) return false;
    // A hidden ancestor hides this view too, so the whole chain is checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (!getViewRect().containsPoint(touch.getLocation())) return false;
    stopScrolling();
    m_tracking = true;
    m_touchMoved = false;
    m_touchId = touch.getId();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!m_tracking || touch.getId() != m_touchId) return;
    Vec2 delta;
    if (!m_touchMoved) {
        // Projected before measuring: in a vertical view a travel of (30, 2) counts as 2, so
        // sideways movement does not start a drag.
        const Vec2 travel = project(touch.getLocation() - touch.getStartLocation());
        if (travel.length() < kDragThreshold) return;
        m_touchMoved = true;
        delta = travel;  // nothing moved yet: catch up with the finger
    } else {
        delta = project(touch.getLocation() - touch.getPreviousLocation());
    }
    setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::finishTouch() {
    m_tracking = false;
    m_touchId = -1;
    const Vec2 off = getContentOffset();
    const Vec2 inside = clampOffset(off);
    if (inside != off) setContentOffset(inside, true);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!m_tracking || touch.getId() != m_touchId) return;
    finishTouch();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (!m_tracking || touch.getId() != m_touchId) return;
    finishTouch();
}

// Leaving in mid-animation puts the container straight at its goal, without calling the delegate,
// so it is not left halfway.
void ScrollView::onExit() {
    m_tracking = false;
    m_touchId = -1;
    if (m_animating) {
        const Vec2 to = m_animTo;
        stopScrolling();
        if (m_container) m_container->setPosition(to);
    }
    Layer::onExit();
}

}  // namespace lm
