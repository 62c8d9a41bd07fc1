#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "core/CCCallBackForNotification.h"
#include "core/Notification.h"
#include "lm/Node.h"

// The notice centre: listeners by notice id, called synchronously on the sender's thread.
class NotificationWrapper : public lm::Node {
public:
    static NotificationWrapper* getInstance();
    // Null while none was made.
    static NotificationWrapper* peekInstance();
    static void desInstance();

    NotificationWrapper() = default;
    ~NotificationWrapper() override;

    // A target and member already registered under the id are not added again.
    void registerNotificationListener(NotificationId id, lm::Node* target, SEL_NotificationHandler handler);
    void unregisterNotificationListener(NotificationId id, lm::Node* target, SEL_NotificationHandler handler);
    void unregisterNotificationListener(lm::Node* target);

    // Takes the notice (one reference, made with new): calls every listener of its id
    // in registration order, then releases it. Safe from any thread; the notice never
    // goes into the main thread's release pool.
    void sendNotification(Notification* notice);

    size_t listenerCount(NotificationId id) const;

private:
    mutable std::mutex m_mutex;
    std::map<int, std::vector<CCCallBackForNotification*>>* m_table = nullptr;
};
