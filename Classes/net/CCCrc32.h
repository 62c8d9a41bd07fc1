#pragma once

#include <cstddef>
#include <cstdint>

#include "net/CCMutex.h"
#include "net/CCSingleton.h"

// CRC-32 of the binary frame: polynomial 0x04C11DB7, most significant bit
// first, initial value 0, no final XOR ("123456789" gives 0x89A1897F).
class CCCrc32 : public CCSingleton<CCCrc32> {
public:
    CCCrc32();
    ~CCCrc32() override = default;

    // One computation at a time, under the object's lock.
    uint32_t GetCrc32(const void* data, size_t n);
    // The same computation without the lock (the table is read-only).
    static uint32_t Compute(const void* data, size_t n);

private:
    CCMutex m_mutex;
};
