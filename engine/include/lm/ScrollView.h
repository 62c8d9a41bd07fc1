#pragma once

// A window (the view, its content size) onto a larger container that touches drag.
// The content offset is the container's position: (0,0) shows the container's
// bottom-left corner at the view's bottom-left; offsets run from
// minContainerOffset() to maxContainerOffset() = (0,0). A container smaller than
// the view sits at the view's left and top edges. Without bounce, drags stop at
// the edges; with bounce, the content springs back when the touch ends.
#include "lm/Layer.h"
#include "lm/ScrollWatcher.h"

namespace lm {

class Touch;
class TouchListener;

class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // A null container gets an empty node.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return getContentSize(); }
    // The view rectangle in world space (what a renderer clips to).
    Rect getViewRect() const;
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool b) { bounceable_ = b; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollWatcher* d) { delegate_ = d; }
    ScrollWatcher* getDelegate() const { return delegate_; }

    // Without bounce the offset is clamped to the edges. Animated moves take
    // kAnimationSeconds on the clock (instant while off stage).
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2{0, 0}; }
    // The offset moved inside the edges.
    Vec2 clampOffset(const Vec2& offset) const;
    bool isAnimating() const { return animating_; }

    // A touch is being tracked / has moved far enough to count as a drag.
    bool isTracking() const { return tracking_; }
    bool isTouchMoved() const { return touchMoved_; }
    bool isDragging() const { return touchMoved_ && tracking_; }
    TouchListener* getTouchListener() const { return listener_; }

    void onExit() override;
    const char* typeName() const override { return "ScrollView"; }

    static constexpr float kAnimationSeconds = 0.15f;
    // Finger travel (points) before a touch becomes a drag; a shorter one is a tap.
    static constexpr float kDragThreshold = 8.f;

protected:
    ScrollView() = default;
    bool initScrollView(const Size& viewSize, Node* container);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Runs after every change of offset, before the delegate hears of it.
    virtual void onScrolled() {}

private:
    void applyOffset(const Vec2& offset);
    void stopScrolling();
    void finishTouch();
    Vec2 project(const Vec2& delta) const;

    Node* container_ = nullptr;
    TouchListener* listener_ = nullptr;
    ScrollWatcher* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool clipping_ = true;
    bool tracking_ = false;
    bool touchMoved_ = false;
    int touchId_ = -1;
    bool animating_ = false;
    Vec2 animFrom_{}, animTo_{};
    float animElapsed_ = 0.f;
};

}  // namespace lm
