/*
 * Creates autoreleased key listeners; callers must retain one they keep.
 */
#include "lm/KeyListener.h"

namespace lm {

KeyListener* KeyListener::create() { return autoreleased(new KeyListener()); }

}  // namespace lm
