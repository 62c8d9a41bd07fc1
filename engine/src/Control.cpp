#include "lm/Control.h"

#include "lm/SwallowingTouches.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

namespace lm {

Control* Control::create() {
    auto* c = new Control();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

bool Control::init() {
    if (!Layer::init()) return false;
    setContentSize(Size{});
    setAnchorPoint(Vec2{0.5f, 0.5f});
    m_listener = attachSwallowingTouches(this, &Control::onTouchBegan, &Control::onTouchMoved, &Control::onTouchEnded,
                                         &Control::onTouchCancelled);
    return true;
}

int Control::addHandler(Handler handler, unsigned events) {
    if (!handler || !events) return 0;
    const int id = m_nextId++;
    m_handlers.push_back(Entry{id, events, std::move(handler)});
    return id;
}

void Control::removeHandler(int id) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
        if (it->id == id) {
            m_handlers.erase(it);
            return;
        }
}

void Control::sendActionsForControlEvents(unsigned events) {
    retain();  // a handler may remove the control
    for (unsigned bit = 1; bit && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        const std::vector<Entry> snapshot = m_handlers;  // handlers may change the list
        for (const Entry& e : snapshot)
            if (e.events & bit) e.fn(this, bit);
    }
    release();
}

Control::State Control::getState() const {
    if (!m_enabled) return State::Disabled;
    if (m_selected) return State::Selected;
    if (m_highlighted) return State::Highlighted;
    return State::Normal;
}

Vec2 Control::getTouchLocation(const Touch& touch) const { return toLocal(touch.getLocation()); }

bool Control::isTouchInside(const Touch& touch) const { return hitTest(touch.getLocation()); }

bool Control::canTakeTouch() const {
    if (!m_enabled || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace lm
