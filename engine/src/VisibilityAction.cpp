/*
 * Shows, hides or toggles its target node by the mode given to create(); Toggle reads the
 * visibility when execute() runs, and without a target nothing happens.
 */
#include "lm/VisibilityAction.h"

#include "lm/Node.h"

namespace lm {

VisibilityAction* VisibilityAction::create(Mode mode) { return autoreleased(new VisibilityAction(mode)); }

void VisibilityAction::execute() {
    if (!m_target) return;
    switch (m_mode) {
        case Mode::Show:
            m_target->setVisible(true);
            break;
        case Mode::Hide:
            m_target->setVisible(false);
            break;
        case Mode::Toggle:
            m_target->setVisible(!m_target->isVisible());
            break;
    }
}

}  // namespace lm
