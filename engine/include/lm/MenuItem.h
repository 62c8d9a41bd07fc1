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

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback with this item as sender, when enabled. The item stays
    // alive during the call even if the callback removes it.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Content rectangle in world space.
    Rect rectInWorld() const;

    const char* typeName() const override { return "MenuItem"; }

protected:
    MenuItem();
    bool initItem(Callback callback);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace lm
