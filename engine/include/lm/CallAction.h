#pragma once

#include <functional>

#include "lm/Instant.h"

namespace lm {

// Calls a function once, optionally with the node it runs on.
class CallAction : public Instant {
public:
    static CallAction* create(std::function<void()> fn);
    static CallAction* createWithNode(std::function<void(Node*)> fn);

protected:
    void execute() override;

private:
    CallAction() = default;
    std::function<void()> m_fn;
    std::function<void(Node*)> m_fnNode;
};

}  // namespace lm
