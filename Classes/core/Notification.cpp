/*
 * Drops the notice's own reference on its value, if it has one.
 */
#include "core/Notification.h"

Notification::~Notification() {
    if (m_value) m_value->release();
}
