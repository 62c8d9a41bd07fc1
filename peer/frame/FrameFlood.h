#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "peer/frame/FrameCodec.h"

namespace peer {

class PeerConnection;

// A hostile server's floods of the binary frame, for the client's bounds:
// frames built once and written back to back until the count is sent or the
// client has closed. Only a batch of them is ever held, so the peer stays small.
class FrameFlood {
public:
    enum Shape {
        kSmall,    // valid frames, 4 data bytes, command 1107
        kOverrun,  // CRC- and DES-valid frames whose body's length word overruns the body
        kLargest,  // valid frames of the largest size the stream takes (61,440 bytes)
        kJunk,     // the magic, then lengths that do not agree: no frame at all
    };
    static constexpr uint32_t kCommand = 1107;

    // One frame of the shape under keyText.
    static Bytes Frame(Shape shape, const std::string& keyText);
    // Sends count frames; the number actually written (less when the client closed).
    static size_t Send(PeerConnection& connection, Shape shape, size_t count);
};

}  // namespace peer
