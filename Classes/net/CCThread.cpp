/*
 * Wraps a pthread around the virtual Run, with m_bStarted telling whether a thread is left to
 * join. Stopping is cooperative: the flag is set, and the join lasts until Run returns.
 */
#include "net/CCThread.h"

#include <sys/time.h>

CCThread::~CCThread() {
    // A derived class must have joined its thread; this only covers a missed call.
    StopAndJoin();
}

bool CCThread::Create(ThreadEntry entry, void* argument) {
    m_bRunning = false;
    m_bStop = false;
    if (m_bStarted) return true;
    if (pthread_create(&m_thread, nullptr, entry, argument) != 0) return true;
    m_bStarted = true;
    m_bRunning = true;
    return false;
}

void* CCThread::ThreadRun(void* self) {
    static_cast<CCThread*>(self)->Run();
    return nullptr;
}

void CCThread::StopAndJoin() {
    m_bStop = true;
    // A thread cannot join itself: called from within Run, this leaves m_bStarted set, so a later
    // call from another thread can still join.
    if (m_bStarted && !pthread_equal(m_thread, pthread_self())) {
        pthread_join(m_thread, nullptr);
        m_bStarted = false;
    }
    m_bRunning = false;
}

void CCThread::AppleExit() { StopAndJoin(); }

bool CCThread::SetPriority(CTP_PRIORITY) { return true; }

unsigned long long CCThread::GetTick() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    // Milliseconds: 5 s and 250000 µs give 5250.
    return static_cast<unsigned long long>(tv.tv_sec) * 1000ULL + static_cast<unsigned long long>(tv.tv_usec) / 1000ULL;
}

void CCThread::Exit() {
    if (m_bStarted && !pthread_equal(m_thread, pthread_self())) {
        pthread_join(m_thread, nullptr);
        m_bStarted = false;
    }
    m_bRunning = false;
    if (pthread_equal(m_thread, pthread_self())) pthread_exit(nullptr);
}
