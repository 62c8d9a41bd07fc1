#pragma once

#include "core/TValPkg.h"
#include "lm/Object.h"

enum NotificationId {
    NOTIFY_LOGIN_CONNECTED = 100,  // the login connection is ready
    NOTIFY_GAME_CONNECTED = 101,   // the game connection is ready (table or betting hall)
};

// One notice of the notice centre. Owns its value. Not a scene node, so that any
// thread may make and free it.
class Notification : public lm::Object {
public:
    Notification(NotificationId id, TValPkg* value, unsigned extra) : m_id(id), m_value(value), m_extra(extra) {}
    ~Notification() override;

    NotificationId getId() const { return m_id; }
    TValPkg* getValue() const { return m_value; }
    unsigned getExtra() const { return m_extra; }

private:
    NotificationId m_id;
    TValPkg* m_value;
    unsigned m_extra;
};
