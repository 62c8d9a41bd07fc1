#pragma once

#include <memory>

#include "net/CCNetDefine.h"

// Bytes waiting to be sent on one connection; unsent bytes are moved to the
// start of the buffer after each partial send.
class CCNETOutputStream {
public:
    CCNETOutputStream();

    void Reset();
    // False when n bytes do not fit (nothing is copied).
    bool Append(const char* data, unsigned n);
    const char* Data() const { return m_pBuffer.get() + m_nStart; }
    unsigned Size() const { return m_nEnd - m_nStart; }
    unsigned Free() const { return NET_STREAM_SIZE - (m_nEnd - m_nStart); }
    // Drops n sent bytes and moves the rest to the start.
    void Consume(unsigned n);

private:
    std::unique_ptr<char[]> m_pBuffer;
    unsigned m_nStart = 0;
    unsigned m_nEnd = 0;
};
