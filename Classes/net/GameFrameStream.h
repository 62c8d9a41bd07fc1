#pragma once

#include <functional>

#include "net/CCDes.h"
#include "net/CCNETInputStream.h"

// The game connection's frame cutter. The connection runs in raw mode and
// its bytes are cut here, on the task thread, so that the key can change
// between two frames of one read: each body is handed to the sink before the
// next frame is deciphered, and a key set from the sink applies to that next
// frame. The owner serialises every call.
class GameFrameStream : public CCNETInputStream {
public:
    typedef std::function<void(const char* body, unsigned n)> BodySink;

    GameFrameStream();

    // Empties the stream for a new connection starting with keyText.
    void reset(const char* keyText);
    void setKey(const char* keyText);
    // Cuts every whole frame of the bytes held plus data. False when the
    // connection must close: a CRC mismatch, too many malformed frames, or bytes
    // that can never make a frame.
    bool feed(const char* data, unsigned n, const BodySink& sink);

protected:
    void OnPacket(char* body, unsigned n) override;
    void DisposeCrc32Error() override { m_bBroken = true; }
    void DisposeMalformed() override { m_bBroken = true; }

private:
    CCDes::Schedule m_schedule{};
    const BodySink* m_pSink = nullptr;
    bool m_bBroken = false;
};
