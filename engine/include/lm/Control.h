#pragma once

// Base of touch controls (sliders, switches): enabled / selected / highlighted
// state and handlers for control events. The base claims no touches; a subclass
// overrides the onTouch... hooks, which its swallowing listener calls.
#include <functional>
#include <vector>

#include "lm/Layer.h"

namespace lm {

class Touch;
class TouchListener;

class Control : public Layer {
public:
    enum EventType : unsigned {
        TouchDown = 1u << 0,
        DragInside = 1u << 1,
        DragOutside = 1u << 2,
        DragEnter = 1u << 3,
        DragExit = 1u << 4,
        TouchUpInside = 1u << 5,
        TouchUpOutside = 1u << 6,
        TouchCancel = 1u << 7,
        ValueChanged = 1u << 8,
    };
    enum class State { Normal, Highlighted, Disabled, Selected };
    using Handler = std::function<void(Object* sender, unsigned event)>;

    static Control* create();

    // Returns an id for removeHandler.
    int addHandler(Handler handler, unsigned events);
    void removeHandler(int id);
    void removeAllHandlers() { handlers_.clear(); }
    // Calls every handler registered for any of these events (one call per event).
    void sendActionsForControlEvents(unsigned events);

    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool on) { selected_ = on; }
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool on) { highlighted_ = on; }
    bool isHighlighted() const { return highlighted_; }
    State getState() const;

    // The touch in this node's space / inside (0,0)-(content size).
    Vec2 getTouchLocation(const Touch& touch) const;
    bool isTouchInside(const Touch& touch) const;
    TouchListener* getTouchListener() const { return listener_; }

    const char* typeName() const override { return "Control"; }

protected:
    Control() = default;
    bool init() override;

    virtual bool onTouchBegan(const Touch& touch) {
        (void)touch;
        return false;
    }
    virtual void onTouchMoved(const Touch& touch) { (void)touch; }
    virtual void onTouchEnded(const Touch& touch) { (void)touch; }
    virtual void onTouchCancelled(const Touch& touch) { (void)touch; }
    // Enabled and shown all the way up: the usual first check of onTouchBegan.
    bool canTakeTouch() const;

private:
    struct Entry {
        int id;
        unsigned events;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
    TouchListener* listener_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace lm
