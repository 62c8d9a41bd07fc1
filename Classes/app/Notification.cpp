#include "app/Notification.h"

Notification::~Notification() {
    if (m_value) m_value->release();
}
