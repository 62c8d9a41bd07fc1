#pragma once

#include <memory>

#include "net/CCDes.h"
#include "net/CCNetDefine.h"

class CCNetHandle;

// Received bytes of one frame-mode connection, cut into frames in place.
// Every length in a head is checked against the limits and against what
// arrived before a byte of the body is touched.
class CCNETInputStream {
public:
    explicit CCNETInputStream(CCNetHandle* owner = nullptr);
    virtual ~CCNETInputStream() = default;
    CCNETInputStream(const CCNETInputStream&) = delete;
    CCNETInputStream& operator=(const CCNETInputStream&) = delete;

    // Empties the stream and allows parsing again after a CRC error.
    void Reset();
    unsigned Size() const { return m_nEnd - m_nRead; }
    unsigned Free() const { return m_nCapacity - (m_nEnd - m_nRead); }
    // False when n bytes do not fit (nothing is copied).
    bool Write(const char* data, unsigned n);
    // Room for reading straight from a socket: at most Free() bytes at WritePtr(),
    // then Commit() what arrived.
    char* WritePtr();
    void Commit(unsigned n);

    // Cuts every complete frame held and hands each deciphered body to
    // OnPacket. False once a CRC mismatch or too many malformed frames
    // (NET_MAX_MALFORMED) stopped the stream: nothing more is parsed until Reset().
    bool AnalyseData(const CCDes::Schedule& key);
    bool IsStopped() const { return m_bStopped; }
    // Resyncs since the last Reset(): a bad magic, inconsistent lengths, a cipher error.
    unsigned MalformedCount() const { return m_nMalformed; }

protected:
    // One deciphered body (padding included); valid only during the call.
    virtual void OnPacket(char* body, unsigned n);
    // Default: asks the owning connection to close.
    virtual void DisposeCrc32Error();
    // The stream stopped for malformed frames. Default: asks the owning connection to close.
    virtual void DisposeMalformed();

private:
    void DisposeMesTagError() { Resync(); }
    void DisposeMesLenError() { Resync(); }
    void DisposeDesError() { Resync(); }
    // Counts the malformed frame, then skips to the next magic.
    void Resync();
    // Skips at least one byte, up to the next magic; keeps a trailing partial
    // magic so that a head split across reads is not lost.
    void FindHead();
    // Moves the unread bytes to the start of the buffer.
    void Compact();

    CCNetHandle* m_pOwner;
    std::unique_ptr<char[]> m_pBuffer;
    unsigned m_nRead = 0;
    unsigned m_nEnd = 0;
    unsigned m_nCapacity = NET_STREAM_SIZE;
    unsigned m_nMalformed = 0;
    bool m_bStopped = false;
};
