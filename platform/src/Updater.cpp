/*
 * Reports scripted update states through the courier, one after another.
 */
#include "platform/Updater.h"

namespace platform {

bool Updater::startUpdate(const std::string& url) {
    m_log.record("startUpdate", {url});
    if (!m_script.startOk) return false;
    float at = 0.f;
    for (int state : m_script.states) {
        // Delays add up: an interval of 0.5 gives 0.5, 1.0, 1.5.
        at += m_script.stateInterval;
        m_courier.send(at, [this, state] { m_entry.updateState(state); });
    }
    return true;
}

}  // namespace platform
