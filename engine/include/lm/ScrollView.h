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
    Node* getContainer() const { return m_container; }
    void setContainer(Node* container);
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction d) { m_direction = d; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool b) { m_bounceable = b; }
    bool isBounceable() const { return m_bounceable; }
    void setTouchEnabled(bool on) { m_touchEnabled = on; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setClippingToBounds(bool on) { m_clipping = on; }
    bool isClippingToBounds() const { return m_clipping; }
    void setDelegate(ScrollWatcher* d) { m_delegate = d; }
    ScrollWatcher* getDelegate() const { return m_delegate; }

    // Without bounce the offset is clamped to the edges. Animated moves take
    // kAnimationSeconds on the clock (instant while off stage).
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2{0, 0}; }
    // The offset moved inside the edges.
    Vec2 clampOffset(const Vec2& offset) const;
    bool isAnimating() const { return m_animating; }

    // A touch is being tracked / has moved far enough to count as a drag.
    bool isTracking() const { return m_tracking; }
    bool isTouchMoved() const { return m_touchMoved; }
    bool isDragging() const { return m_touchMoved && m_tracking; }
    TouchListener* getTouchListener() const { return m_listener; }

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

    Node* m_container = nullptr;
    TouchListener* m_listener = nullptr;
    ScrollWatcher* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    bool m_bounceable = true;
    bool m_touchEnabled = true;
    bool m_clipping = true;
    bool m_tracking = false;
    bool m_touchMoved = false;
    int m_touchId = -1;
    bool m_animating = false;
    Vec2 m_animFrom{}, m_animTo{};
    float m_animElapsed = 0.f;
};

}  // namespace lm
