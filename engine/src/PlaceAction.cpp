/*
 * Moves the target node to a stored point in one step, if there is a target.
 */
#include "lm/PlaceAction.h"

#include "lm/Node.h"

namespace lm {

PlaceAction* PlaceAction::create(const Vec2& p) { return autoreleased(new PlaceAction(p)); }

void PlaceAction::execute() {
    if (m_target) m_target->setPosition(m_point);
}

}  // namespace lm
