#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Reassembly buffer of the lobby stream (512 KB): bytes are appended as they
// arrive and whole frames are cut off the front. Every length is checked
// against the buffer and against what arrived before a byte is read.
class LobbyStreamBuffer {
public:
    static constexpr size_t kCapacity = 524288;

    enum Result {
        kNeedMore,  // no whole frame held yet (the bytes stay)
        kFrame,     // frame filled in; drop it with consume()
        kTooLarge,  // a head announces a frame that can never fit: close the connection
    };
    struct Frame {
        uint8_t flag = 0;
        const uint8_t* payload = nullptr;  // valid until the next append/next/consume
        uint32_t length = 0;
    };

    LobbyStreamBuffer();
    LobbyStreamBuffer(const LobbyStreamBuffer&) = delete;
    LobbyStreamBuffer& operator=(const LobbyStreamBuffer&) = delete;

    // Copies as many of the n bytes as fit; returns how many were taken.
    size_t append(const uint8_t* data, size_t n);
    // Looks for the next frame: bytes before a marker are dropped; a trailing
    // piece that could start a marker is kept for the next read.
    Result next(Frame& frame);
    // Drops the frame next() returned.
    void consume();
    void clear();

    size_t held() const { return m_nHeld; }
    size_t space() const { return kCapacity - m_nHeld; }

private:
    void dropFront(size_t n);

    std::unique_ptr<uint8_t[]> m_data;
    size_t m_nHeld = 0;
    size_t m_nFrameEnd = 0;  // bytes of the frame handed out by next(), 0 if none
};
