#include "lm/DelayAction.h"

namespace lm {

DelayAction* DelayAction::create(float duration) { return autoreleased(new DelayAction(duration)); }

}  // namespace lm
