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
    void removeAllHandlers() { m_handlers.clear(); }
    // Calls every handler registered for any of these events (one call per event).
    void sendActionsForControlEvents(unsigned events);

    virtual void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool on) { m_selected = on; }
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool on) { m_highlighted = on; }
    bool isHighlighted() const { return m_highlighted; }
    State getState() const;

    // The touch in this node's space / inside (0,0)-(content size).
    Vec2 getTouchLocation(const Touch& touch) const;
    bool isTouchInside(const Touch& touch) const;
    TouchListener* getTouchListener() const { return m_listener; }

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
    std::vector<Entry> m_handlers;
    int m_nextId = 1;
    TouchListener* m_listener = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
};

}  // namespace lm
