#include "lm/CallAction.h"

namespace lm {

CallAction* CallAction::create(std::function<void()> fn) {
    auto* a = new CallAction();
    a->m_fn = std::move(fn);
    return autoreleased(a);
}

CallAction* CallAction::createWithNode(std::function<void(Node*)> fn) {
    auto* a = new CallAction();
    a->m_fnNode = std::move(fn);
    return autoreleased(a);
}

void CallAction::execute() {
    if (m_fn)
        m_fn();
    else if (m_fnNode)
        m_fnNode(m_target);
}

}  // namespace lm
