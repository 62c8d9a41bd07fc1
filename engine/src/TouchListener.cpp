/*
 * Builds a touch listener and passes it through autoreleased() before returning it.
 */
#include "lm/TouchListener.h"

namespace lm {

TouchListener* TouchListener::create() { return autoreleased(new TouchListener()); }

}  // namespace lm
