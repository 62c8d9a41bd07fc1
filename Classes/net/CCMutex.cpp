/*
 * Wraps a pthread mutex whose m_bCreated flag makes repeated Create and Close calls harmless and
 * lets Lock and UnLock report false while no mutex exists.
 */
#include "net/CCMutex.h"

CCMutex::CCMutex() { Create(); }

CCMutex::~CCMutex() { Close(); }

bool CCMutex::Create(const char* /*name*/) {
    if (m_bCreated) return true;
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0) return false;
    // With a default mutex, a second Lock by the holding thread could deadlock.
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    m_bCreated = pthread_mutex_init(&m_mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    return m_bCreated;
}

bool CCMutex::Lock() { return m_bCreated && pthread_mutex_lock(&m_mutex) == 0; }

bool CCMutex::UnLock() { return m_bCreated && pthread_mutex_unlock(&m_mutex) == 0; }

void CCMutex::Close() {
    if (!m_bCreated) return;
    pthread_mutex_destroy(&m_mutex);
    m_bCreated = false;
}
