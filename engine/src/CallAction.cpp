#include "lm/CallAction.h"

namespace lm {

CallAction* CallAction::create(std::function<void()> fn) {
    auto* a = new CallAction();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}

CallAction* CallAction::createWithNode(std::function<void(Node*)> fn) {
    auto* a = new CallAction();
    a->fnNode_ = std::move(fn);
    return autoreleased(a);
}

void CallAction::execute() {
    if (fn_)
        fn_();
    else if (fnNode_)
        fnNode_(target_);
}

}  // namespace lm
