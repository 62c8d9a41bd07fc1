#include "platform/JavaSide.h"

namespace platform {

JavaSide& JavaSide::instance() {
    // Never destroyed: pending answers may sit on the engine's scheduler until the process ends.
    static JavaSide* side = new JavaSide;
    return *side;
}

JavaSide::JavaSide()
    : m_entry(m_log),
      m_activity(m_log, m_courier, m_entry),
      m_sdk(m_log, m_courier, m_entry),
      m_recorder(m_log),
      m_updater(m_log, m_courier, m_entry) {}

void JavaSide::reset() {
    m_courier.cancelAll();
    m_entry.setListener(nullptr);
    m_activity.reset();
    m_sdk.reset();
    m_recorder.reset();
    m_updater.reset();
    m_log.clear();
}

}  // namespace platform
