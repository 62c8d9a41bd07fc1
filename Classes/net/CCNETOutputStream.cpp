/*
 * Queues outgoing bytes in one fixed buffer: Append adds at the end, the sender reads through Data
 * and Size, and Consume drops what was sent.
 */
#include "net/CCNETOutputStream.h"

#include <cstring>

CCNETOutputStream::CCNETOutputStream() : m_pBuffer(new char[NET_STREAM_SIZE]) {}

void CCNETOutputStream::Reset() { m_nStart = m_nEnd = 0; }

bool CCNETOutputStream::Append(const char* data, unsigned n) {
    if (n > Free()) return false;
    if (m_nStart > 0) {
        std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_nStart, m_nEnd - m_nStart);
        m_nEnd -= m_nStart;
        m_nStart = 0;
    }
    if (n) std::memcpy(m_pBuffer.get() + m_nEnd, data, n);
    m_nEnd += n;
    return true;
}

void CCNETOutputStream::Consume(unsigned n) {
    if (n >= Size()) {
        Reset();
        return;
    }
    // With 100 bytes held and 30 sent, the remaining 70 move to offset 0 and m_nEnd goes from 100
    // to 70.
    m_nStart += n;
    std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_nStart, m_nEnd - m_nStart);
    m_nEnd -= m_nStart;
    m_nStart = 0;
}
