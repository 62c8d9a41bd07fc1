/*
 * Carries one event between threads as an object plus a separate data area, both drawn from the
 * pool singleton and given back to it. Construction only reserves the area. Write then fills it
 * and sets the length, and GetData or GetHandle read it back. The reserved capacity stays fixed
 * for the life of the block, and the destructor returns the area with that same figure.
 */
#include "net/CCMesBlock.h"

#include <cstring>

#include "net/CCMemPool.h"

void* CCMesBlock::operator new(size_t size) noexcept {
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    return pool ? pool->Allocate(size) : nullptr;
}

// The pool sorts blocks by size class, so the size passed here has to be the one Allocate was
// given.
void CCMesBlock::operator delete(void* p, size_t size) noexcept {
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    if (pool) pool->Deallocate(p, size);
}

CCMesBlock::CCMesBlock(const NetInfo& info) {
    // The sum is taken in 64 bits because a length near UINT32_MAX would wrap in 32. On the early
    // return m_pData stays null, so IsValid reports false.
    uint64_t capacity = static_cast<uint64_t>(info.length) + HANDLE_BYTES;
    if (capacity > UINT32_MAX) return;
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    m_pData = pool ? static_cast<char*>(pool->Allocate(capacity)) : nullptr;
    if (m_pData) m_nCapacity = static_cast<uint32_t>(capacity);
}

CCMesBlock::CCMesBlock(const TimerEvent&) {
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    m_pData = pool ? static_cast<char*>(pool->Allocate(sizeof(TimerEvent))) : nullptr;
    if (m_pData) m_nCapacity = sizeof(TimerEvent);
}

CCMesBlock::~CCMesBlock() {
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    if (pool && m_pData) pool->Deallocate(m_pData, m_nCapacity);
}

void CCMesBlock::Write(const NetInfo& info) {
    if (!m_pData) return;
    uint64_t need = static_cast<uint64_t>(info.length) + HANDLE_BYTES;
    // A payload longer than the one the block was made for leaves content and length unchanged.
    if (need > m_nCapacity) return;
    std::memcpy(m_pData, &info.handle, HANDLE_BYTES);
    if (info.length && info.data) std::memcpy(m_pData + HANDLE_BYTES, info.data, info.length);
    m_nLength = static_cast<uint32_t>(need);
}

void CCMesBlock::Write(const char* data, uint32_t n) {
    if (!m_pData || n > m_nCapacity) return;
    if (n && data) std::memcpy(m_pData, data, n);
    m_nLength = n;
}

CCNetInterface* CCMesBlock::GetHandle() const {
    CCNetInterface* handle = nullptr;
    if (m_pData && m_nLength >= HANDLE_BYTES) std::memcpy(&handle, m_pData, HANDLE_BYTES);
    return handle;
}

// info.data points into this block, so it may be used only while the block lives. A block that
// holds just the handle yields null and length 0.
void CCMesBlock::GetData(NetInfo& info) const {
    info.handle = GetHandle();
    if (m_nLength > HANDLE_BYTES) {
        info.data = m_pData + HANDLE_BYTES;
        info.length = m_nLength - HANDLE_BYTES;
    } else {
        info.data = nullptr;
        info.length = 0;
    }
}

// The payload is copied into the block, so data may be released after the call. The caller owns
// the result.
CCMesBlock* CCMesBlock::MakeNetEvent(CCNetInterface* handle, uint32_t event, const char* data, uint32_t n) {
    NetInfo info;
    info.handle = handle;
    info.data = data;
    info.length = n;
    CCMesBlock* block = new CCMesBlock(info);
    if (block == nullptr) return nullptr;
    if (!block->IsValid()) {
        delete block;
        return nullptr;
    }
    MES_SYS_Command command{NET_KIND_NETWORK, event, 0};
    block->SetSysCommand(command);
    block->Write(info);
    return block;
}
