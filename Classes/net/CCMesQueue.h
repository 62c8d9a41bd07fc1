#pragma once

#include <deque>

#include "net/CCMutex.h"

class CCMesBlock;

// First-in-first-out queue of blocks shared between threads.
class CCMesQueue {
public:
    CCMesQueue() = default;
    ~CCMesQueue();
    CCMesQueue(const CCMesQueue&) = delete;
    CCMesQueue& operator=(const CCMesQueue&) = delete;

    void PushBack(CCMesBlock* block);
    // The oldest block, or null when the queue is empty.
    CCMesBlock* GetHead();
    int GetSize();
    // Frees every block still queued.
    void FreeAll();

private:
    CCMutex m_mutex;
    std::deque<CCMesBlock*> m_queue;
};
