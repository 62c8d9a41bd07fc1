/*
 * Locks on construction and unlocks when the scope ends, early returns included; a null mutex is
 * skipped both times.
 */
#pragma once

#include "net/CCMutex.h"

// Scoped lock over a CCMutex.
class CCAutoMutex {
public:
    explicit CCAutoMutex(CCMutex* mutex) : m_pMutex(mutex) {
        if (m_pMutex) m_pMutex->Lock();
    }
    ~CCAutoMutex() {
        if (m_pMutex) m_pMutex->UnLock();
    }
    CCAutoMutex(const CCAutoMutex&) = delete;
    CCAutoMutex& operator=(const CCAutoMutex&) = delete;

private:
    CCMutex* m_pMutex;
};
