#pragma once

#include "lm/Instant.h"

namespace lm {

// Removes the node from its parent, with cleanup.
class RemoveSelfAction : public Instant {
public:
    static RemoveSelfAction* create();

protected:
    void execute() override;

private:
    RemoveSelfAction() = default;
};

}  // namespace lm
