#pragma once

#include <cstddef>
#include <cstdint>

#include "net/CCNetDefine.h"

// One event travelling between the threads. Both the block and its data area
// come from CCMemPool. A network event's data area holds the handle pointer
// followed by the payload.
class CCMesBlock {
public:
    static constexpr uint32_t HANDLE_BYTES = sizeof(CCNetInterface*);

    explicit CCMesBlock(const NetInfo& info);
    explicit CCMesBlock(const TimerEvent& timer);
    ~CCMesBlock();
    CCMesBlock(const CCMesBlock&) = delete;
    CCMesBlock& operator=(const CCMesBlock&) = delete;

    // Null when the pool has no memory left (the constructor does not run).
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* p, size_t size) noexcept;

    // A block made when the pool was short of memory has no data area.
    bool IsValid() const { return m_pData != nullptr; }

    void SetSysCommand(const MES_SYS_Command& command) { m_command = command; }
    const MES_SYS_Command& GetSysCommand() const { return m_command; }

    void Write(const NetInfo& info);
    void Write(const char* data, uint32_t n);
    void GetData(NetInfo& info) const;
    CCNetInterface* GetHandle() const;

    uint32_t GetCapacity() const { return m_nCapacity; }
    uint32_t GetLength() const { return m_nLength; }
    const char* GetBuffer() const { return m_pData; }

    // Allocates a network-event block for handle carrying data; null on no memory.
    static CCMesBlock* MakeNetEvent(CCNetInterface* handle, uint32_t event, const char* data = nullptr, uint32_t n = 0);

private:
    MES_SYS_Command m_command{};
    uint32_t m_nCapacity = 0;
    uint32_t m_nLength = 0;
    char* m_pData = nullptr;
};
