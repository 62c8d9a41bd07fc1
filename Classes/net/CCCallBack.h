#pragma once

#include "lm/Node.h"

// A message callback: a member function of the target taking the handed-out
// message (a CCProtocol).
typedef void (lm::Node::*SEL_ProtocolHandler)(lm::Object*);
#define protocol_selector(SEL) static_cast<SEL_ProtocolHandler>(&SEL)

// One registration of the message registry: the target (not retained) and
// its member function. Reference-counted so that a hand-out can hold its
// snapshot while callbacks unregister; a removed registration is marked and
// no longer called.
class CCCallBack : public lm::Object {
public:
    CCCallBack(lm::Node* target, SEL_ProtocolHandler handler) : m_target(target), m_handler(handler) {}

    lm::Node* getTarget() const { return m_target; }
    SEL_ProtocolHandler getHandler() const { return m_handler; }
    bool matches(const lm::Node* target, SEL_ProtocolHandler handler) const {
        return m_target == target && m_handler == handler;
    }
    bool isRemoved() const { return m_removed; }
    void markRemoved() { m_removed = true; }

    void call(lm::Object* message) const {
        if (!m_removed && m_target && m_handler) (m_target->*m_handler)(message);
    }

private:
    lm::Node* m_target;
    SEL_ProtocolHandler m_handler;
    bool m_removed = false;
};
