#pragma once

#include <pthread.h>

#include <atomic>

class CCMesBlock;

// Base of the framework's two threads. Run() loops until the stop flag is set
// and tests it once per pass.
class CCThread {
public:
    enum CTP_PRIORITY { CTP_LOW, CTP_NORMAL, CTP_HIGH };

    typedef void* (*ThreadEntry)(void*);

    CCThread() = default;
    CCThread(const CCThread&) = delete;
    CCThread& operator=(const CCThread&) = delete;

    virtual void AppleExit();
    virtual void Run() = 0;
    virtual void OnOpen() = 0;
    virtual void OnTimer(unsigned id) = 0;
    virtual void InsertMesblock(CCMesBlock* block) = 0;
    virtual ~CCThread();

    // Starts the thread; true when it could NOT be started.
    bool Create(ThreadEntry entry, void* argument);
    static void* ThreadRun(void* self);

    bool SetPriority(CTP_PRIORITY priority);
    static unsigned long long GetTick();
    void Exit();
    void Close() {}

    bool IsRunning() const { return m_bRunning; }
    bool IsStopping() const { return m_bStop; }
    // The thread's id while it runs (for signalling it in tests).
    pthread_t GetThreadId() const { return m_thread; }

protected:
    // Sets the stop flag and joins the thread if it was started.
    void StopAndJoin();

    pthread_t m_thread{};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    bool m_bStarted = false;
};
