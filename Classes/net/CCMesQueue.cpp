/*
 * Hands blocks from one thread to another in arrival order; a queued block belongs to the queue
 * until GetHead gives it, and its ownership, to the caller.
 */
#include "net/CCMesQueue.h"

#include "net/CCAutoMutex.h"
#include "net/CCMesBlock.h"

CCMesQueue::~CCMesQueue() { FreeAll(); }

void CCMesQueue::PushBack(CCMesBlock* block) {
    if (block == nullptr) return;
    CCAutoMutex lock(&m_mutex);
    m_queue.push_back(block);
}

CCMesBlock* CCMesQueue::GetHead() {
    CCAutoMutex lock(&m_mutex);
    if (m_queue.empty()) return nullptr;
    CCMesBlock* block = m_queue.front();
    m_queue.pop_front();
    return block;
}

int CCMesQueue::GetSize() {
    CCAutoMutex lock(&m_mutex);
    return static_cast<int>(m_queue.size());
}

// Each block is deleted after GetHead has released the lock, so other threads are not held up by
// the deletes.
void CCMesQueue::FreeAll() {
    while (CCMesBlock* block = GetHead()) delete block;
}
