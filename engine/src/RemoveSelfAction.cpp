/*
 * Removes the target node from its parent, asking for cleanup, if there is a target.
 */
#include "lm/RemoveSelfAction.h"

#include "lm/Node.h"

namespace lm {

RemoveSelfAction* RemoveSelfAction::create() { return autoreleased(new RemoveSelfAction()); }

void RemoveSelfAction::execute() {
    if (m_target) m_target->removeFromParentAndCleanup(true);
}

}  // namespace lm
