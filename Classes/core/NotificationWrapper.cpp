/*
 * Keeps one table of listeners by notice id and delivers each notice on the thread that sends it.
 * Registering, removing, counting and sending lock m_mutex around their use of the table, while
 * the pointer to the centre has a separate lock. A send works from a copy of the matching entries,
 * so a handler may register or remove listeners while it runs without disturbing the loop.
 */
#include "core/NotificationWrapper.h"

#include <algorithm>

namespace {
NotificationWrapper* s_centre = nullptr;
// The sender's thread may be the first to ask for the centre.
std::mutex s_centreMutex;
}  // namespace

NotificationWrapper* NotificationWrapper::getInstance() {
    std::lock_guard<std::mutex> lock(s_centreMutex);
    if (!s_centre) s_centre = new NotificationWrapper();
    return s_centre;
}

NotificationWrapper* NotificationWrapper::peekInstance() {
    std::lock_guard<std::mutex> lock(s_centreMutex);
    return s_centre;
}

void NotificationWrapper::desInstance() {
    NotificationWrapper* centre = nullptr;
    {
        // Only the pointer is cleared under the lock; the release, which may run the whole
        // destructor, waits until the lock is free. A later getInstance() makes a new centre with
        // no listeners.
        std::lock_guard<std::mutex> lock(s_centreMutex);
        centre = s_centre;
        s_centre = nullptr;
    }
    if (centre) centre->release();
}

NotificationWrapper::~NotificationWrapper() {
    if (!m_table) return;
    // The table holds one reference to each entry, taken by the new in
    // registerNotificationListener, so each is released once here.
    for (auto& kv : *m_table)
        for (CCCallBackForNotification* cb : kv.second) cb->release();
    delete m_table;
}

void NotificationWrapper::registerNotificationListener(NotificationId id, lm::Node* target,
                                                       SEL_NotificationHandler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_table) m_table = new std::map<int, std::vector<CCCallBackForNotification*>>();
    std::vector<CCCallBackForNotification*>& list = (*m_table)[id];
    for (const CCCallBackForNotification* cb : list)
        if (cb->matches(target, handler)) return;
    list.push_back(new CCCallBackForNotification(target, handler));
}

void NotificationWrapper::unregisterNotificationListener(NotificationId id, lm::Node* target,
                                                         SEL_NotificationHandler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_table) return;
    auto it = m_table->find(id);
    if (it == m_table->end()) return;
    auto& list = it->second;
    for (auto cb = list.begin(); cb != list.end(); ++cb) {
        // Registration refuses duplicates, so at most one entry can match. Returning at once also
        // matters because erase makes cb invalid.
        if ((*cb)->matches(target, handler)) {
            (*cb)->release();
            list.erase(cb);
            return;
        }
    }
}

void NotificationWrapper::unregisterNotificationListener(lm::Node* target) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_table) return;
    for (auto& kv : *m_table) {
        auto& list = kv.second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [target](CCCallBackForNotification* cb) {
                                      // The release has to happen inside the test: remove_if
                                      // overwrites the removed pointers, so they could not be
                                      // reached afterwards. It tests each entry exactly once, so
                                      // none is released twice.
                                      if (cb->getTarget() != target) return false;
                                      cb->release();
                                      return true;
                                  }),
                   list.end());
    }
}

void NotificationWrapper::sendNotification(Notification* notice) {
    if (!notice) return;
    // Copy the listeners under the lock, call them without it: a listener may take locks
    // of its own.
    std::vector<std::pair<lm::Node*, SEL_NotificationHandler>> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_table) {
            auto it = m_table->find(notice->getId());
            // Without listeners for the id the loop below has nothing to do, but the notice is
            // still released.
            if (it != m_table->end())
                for (const CCCallBackForNotification* cb : it->second)
                    if (cb->getTarget()) listeners.emplace_back(cb->getTarget(), cb->getHandler());
        }
    }
    for (auto& l : listeners) (l.first->*l.second)(notice);
    // This comes after the last call, so a handler that wants to keep the notice needs a reference
    // of its own.
    notice->release();
}

size_t NotificationWrapper::listenerCount(NotificationId id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_table) return 0;
    auto it = m_table->find(id);
    return it == m_table->end() ? 0 : it->second.size();
}
