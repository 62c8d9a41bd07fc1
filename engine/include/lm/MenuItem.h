#pragma once

// One pressable entry of a Menu. The Menu tracks touches and calls selected(),
// unselected() and activate(); the item only keeps its state and callback.
#include <functional>

#include "lm/Node.h"

namespace lm {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;

    // An item without a picture (an invisible touch area once given a size).
    static MenuItem* create(Callback callback = nullptr);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    // Runs the callback with this item as sender, when enabled. The item stays
    // alive during the call even if the callback removes it.
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Content rectangle in world space.
    Rect rectInWorld() const;

    const char* typeName() const override { return "MenuItem"; }

protected:
    MenuItem();
    bool initItem(Callback callback);

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace lm
