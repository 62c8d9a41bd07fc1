/*
 * Node with a centred anchor that runs a stored callback when activated, provided it is enabled.
 */
#include "lm/MenuItem.h"

namespace lm {

MenuItem::MenuItem() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    if (!item->initItem(std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initItem(Callback callback) {
    if (!init()) return false;
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may remove the item from its menu; this reference keeps it alive until the call
    // returns.
    retain();
    Callback cb = m_callback;  // the callback may replace itself
    cb(this);
    release();
}

// The upright box around the item, which for a rotated one is larger than the item itself.
Rect MenuItem::rectInWorld() const { return getNodeToWorldTransform().apply(Rect{Vec2{0, 0}, getContentSize()}); }

}  // namespace lm
