#include "lm/PlaceAction.h"

#include "lm/Node.h"

namespace lm {

PlaceAction* PlaceAction::create(const Vec2& p) { return autoreleased(new PlaceAction(p)); }

void PlaceAction::execute() {
    if (target_) target_->setPosition(p_);
}

}  // namespace lm
