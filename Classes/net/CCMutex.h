#pragma once

#include <pthread.h>

// Recursive POSIX mutex: the thread that holds it may take it again, so the
// connection handle's operations can call one another under its lock.
class CCMutex {
public:
    CCMutex();
    ~CCMutex();
    CCMutex(const CCMutex&) = delete;
    CCMutex& operator=(const CCMutex&) = delete;

    // The name is only a label for the reader of the code.
    bool Create(const char* name = nullptr);
    bool Lock();
    bool UnLock();
    void Close();

private:
    pthread_mutex_t m_mutex;
    bool m_bCreated = false;
};
