#include "lm/RemoveSelfAction.h"

#include "lm/Node.h"

namespace lm {

RemoveSelfAction* RemoveSelfAction::create() { return autoreleased(new RemoveSelfAction()); }

void RemoveSelfAction::execute() {
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace lm
