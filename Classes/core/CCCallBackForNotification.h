#pragma once

#include "lm/Node.h"

// A listener's member function: it takes the notice.
typedef void (lm::Node::*SEL_NotificationHandler)(lm::Object*);
#define notification_selector(SEL) static_cast<SEL_NotificationHandler>(&SEL)

// One listener of the notice centre: the target (not retained) and its member function.
class CCCallBackForNotification : public lm::Node {
public:
    CCCallBackForNotification(lm::Node* target, SEL_NotificationHandler handler)
        : m_target(target), m_handler(handler) {}

    lm::Node* getTarget() const { return m_target; }
    SEL_NotificationHandler getHandler() const { return m_handler; }
    bool matches(const lm::Node* target, SEL_NotificationHandler handler) const {
        return m_target == target && m_handler == handler;
    }
    // Calls the member on the target (through its own virtual table).
    void call(lm::Object* notice) const {
        if (m_target && m_handler) (m_target->*m_handler)(notice);
    }

private:
    lm::Node* m_target;
    SEL_NotificationHandler m_handler;
};
