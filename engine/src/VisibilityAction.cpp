#include "lm/VisibilityAction.h"

#include "lm/Node.h"

namespace lm {

VisibilityAction* VisibilityAction::create(Mode mode) { return autoreleased(new VisibilityAction(mode)); }

void VisibilityAction::execute() {
    if (!target_) return;
    switch (mode_) {
        case Mode::Show:
            target_->setVisible(true);
            break;
        case Mode::Hide:
            target_->setVisible(false);
            break;
        case Mode::Toggle:
            target_->setVisible(!target_->isVisible());
            break;
    }
}

}  // namespace lm
