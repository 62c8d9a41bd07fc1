/*
 * Cuts a received byte stream into frames inside one fixed buffer, where the unread bytes lie
 * between m_nRead and m_nEnd. Bytes come in through Write, or through WritePtr followed by Commit,
 * and AnalyseData then checks each head, verifies the checksum, deciphers the body in place and
 * passes it to OnPacket. A malformed frame is counted and skipped by searching for the next magic.
 * A CRC mismatch or too many malformed frames sets m_bStopped, which ends parsing until Reset. No
 * lock is taken here, so the caller must serialise the calls.
 */
#include "net/CCNETInputStream.h"

#include <cstring>

#include "net/CCCrc32.h"
#include "net/CCNetHandle.h"
#include "protocol/ByteCursor.h"

namespace {

// Reads the fixed fields of a head; the caller has checked that 32 bytes are held.
bool ReadHead(const char* p, unsigned held, MES_NET_Head& head) {
    ByteCursor cur(p, held);
    return cur.peekAt(MES_NET_Head::OFF_BODY_LEN, head.bodyLength) &&
           cur.peekAt(MES_NET_Head::OFF_FRAME_LEN, head.frameLength) &&
           cur.peekAt(MES_NET_Head::OFF_FLAGS, head.flags) && cur.peekAt(MES_NET_Head::OFF_CRC, head.crc);
}

}  // namespace

CCNETInputStream::CCNETInputStream(CCNetHandle* owner) : m_pOwner(owner), m_pBuffer(new char[NET_STREAM_SIZE]) {}

void CCNETInputStream::Reset() {
    m_nRead = m_nEnd = 0;
    m_nMalformed = 0;
    m_bStopped = false;
}

void CCNETInputStream::Resync() {
    ++m_nMalformed;
    FindHead();
}

bool CCNETInputStream::Write(const char* data, unsigned n) {
    if (n > Free()) return false;
    Compact();
    if (n) std::memcpy(m_pBuffer.get() + m_nEnd, data, n);
    m_nEnd += n;
    return true;
}

char* CCNETInputStream::WritePtr() {
    // After compaction the whole of Free() lies in one run behind m_nEnd.
    Compact();
    return m_pBuffer.get() + m_nEnd;
}

void CCNETInputStream::Commit(unsigned n) {
    unsigned room = m_nCapacity - m_nEnd;
    m_nEnd += n < room ? n : room;
}

void CCNETInputStream::Compact() {
    if (m_nRead == 0) return;
    unsigned held = m_nEnd - m_nRead;
    if (held) std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_nRead, held);
    m_nRead = 0;
    m_nEnd = held;
}

void CCNETInputStream::FindHead() {
    const char* buf = m_pBuffer.get();
    // Starting one byte further on guarantees progress, since a rejected frame may itself begin
    // with a valid magic.
    unsigned pos = m_nRead + 1;
    for (; pos + sizeof(NET_FRAME_MAGIC) <= m_nEnd; ++pos) {
        if (std::memcmp(buf + pos, NET_FRAME_MAGIC, sizeof(NET_FRAME_MAGIC)) == 0) {
            m_nRead = pos;
            return;
        }
    }
    // No whole magic: keep the longest tail that could start one.
    for (; pos < m_nEnd; ++pos) {
        // If the buffer ends in the first three magic bytes, the comparison succeeds with three
        // bytes left and those three are kept for the next read.
        if (std::memcmp(buf + pos, NET_FRAME_MAGIC, m_nEnd - pos) == 0) break;
    }
    m_nRead = pos < m_nEnd ? pos : m_nEnd;
    if (m_nRead == m_nEnd) m_nRead = m_nEnd = 0;
}

bool CCNETInputStream::AnalyseData(const CCDes::Schedule& key) {
    for (unsigned pass = 0; pass < NET_STREAM_SIZE && !m_bStopped; ++pass) {
        // A server that keeps sending what is no frame is not read any further.
        if (m_nMalformed >= NET_MAX_MALFORMED) {
            m_bStopped = true;
            m_nRead = m_nEnd = 0;
            DisposeMalformed();
            break;
        }
        unsigned held = m_nEnd - m_nRead;
        // A head alone is not enough to go on, because the smallest body adds another 16 bytes.
        if (held <= NET_HEAD_SIZE) break;
        char* frame = m_pBuffer.get() + m_nRead;
        if (std::memcmp(frame, NET_FRAME_MAGIC, sizeof(NET_FRAME_MAGIC)) != 0) {
            DisposeMesTagError();
            continue;
        }
        MES_NET_Head head;
        if (!ReadHead(frame, held, head)) break;
        // A body length of 16 must come with a frame length of 48. The largest accepted body,
        // 61408, gives 61440, exactly the buffer size.
        const uint32_t L = head.bodyLength;
        // Checked before waiting for the body, so a forged length cannot stall
        // the stream or point past the buffer; no sum can wrap.
        if (L < NET_MIN_BODY || L > NET_MAX_BODY || head.frameLength != L + NET_HEAD_SIZE) {
            DisposeMesLenError();
            continue;
        }
        if ((head.flags & NET_FLAG_DES) && L % 8 != 0) {
            DisposeDesError();
            continue;
        }
        // The incomplete frame stays in the buffer, and its head is read again on the next call.
        if (held < head.frameLength) break;
        char* body = frame + NET_HEAD_SIZE;
        if (head.flags & NET_FLAG_CRC) {
            CCCrc32* crc = CCCrc32::getSingletonPtr();
            // The sum covers the body as it travelled, so it must be taken before the decryption
            // below overwrites those bytes.
            uint32_t sum = crc ? crc->GetCrc32(body, L) : CCCrc32::Compute(body, L);
            if (sum != head.crc) {
                m_bStopped = true;
                DisposeCrc32Error();
                break;
            }
        }
        if (head.flags & NET_FLAG_DES) {
            CCDes* des = CCDes::getSingletonPtr();
            int n = des ? des->Decrypt(body, L, body, L, key) : CCDes::des_min_do(body, L, body, L, &key, false);
            if (n == 0) {
                DisposeDesError();
                continue;
            }
        }
        // The body still lies in the buffer, so m_nRead moves on only after OnPacket has returned.
        OnPacket(body, L);
        m_nRead += head.frameLength;
        if (m_nRead == m_nEnd) m_nRead = m_nEnd = 0;
    }
    Compact();
    return !m_bStopped;
}

void CCNETInputStream::OnPacket(char* body, unsigned n) {
    if (m_pOwner) m_pOwner->PostData(body, n);
}

void CCNETInputStream::DisposeCrc32Error() {
    if (m_pOwner) m_pOwner->Close();
}

void CCNETInputStream::DisposeMalformed() {
    if (m_pOwner) m_pOwner->Close();
}
