#include "platform/JavaSide.h"

namespace platform {

JavaSide& JavaSide::instance() {
    // Never destroyed: pending answers may sit on the engine's scheduler until the process ends.
    static JavaSide* side = new JavaSide;
    return *side;
}

JavaSide::JavaSide()
    : entry_(log_),
      activity_(log_, courier_, entry_),
      sdk_(log_, courier_, entry_),
      recorder_(log_),
      updater_(log_, courier_, entry_) {}

void JavaSide::reset() {
    courier_.cancelAll();
    entry_.setListener(nullptr);
    activity_.reset();
    sdk_.reset();
    recorder_.reset();
    updater_.reset();
    log_.clear();
}

}  // namespace platform
