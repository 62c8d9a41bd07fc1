#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "peer/frame/FrameCodec.h"
#include "peer/frame/PeerConnection.h"

namespace peer {

// One lobby frame as the server received it.
struct LobbyMessage {
    uint8_t flag = 0;
    std::string text;  // inflated when the flag says gzip
};

// The server side's own encoder and reader of the lobby stream: "DRV.vexo",
// u8 flag (1 gzip, 0 plain), u32 big-endian payload length, payload. Written
// apart from the client's code so that a fault there shows up here.
class LobbyCodec {
public:
    static constexpr size_t HEAD_SIZE = 13;

    // gzip (zlib, gzip wrapper) of text; empty on failure.
    static Bytes Gzip(const std::string& text);
    // Inflates one gzip member; false on any error.
    static bool Gunzip(const Bytes& in, std::string& out);

    // A frame of text: flag 1 compresses it, any other flag sends it as it is.
    static Bytes Frame(const std::string& text, uint8_t flag = 1);
    // A frame with its head as given (for damaged frames): the length field
    // says declaredLength whatever the payload is.
    static Bytes RawFrame(uint8_t flag, const Bytes& payload, uint32_t declaredLength);

    // Reads the next frame from the client. Nothing on time-out, close, a bad
    // marker or a payload that does not inflate.
    static std::optional<LobbyMessage> Expect(PeerConnection& connection, int timeoutMs = 3000);
};

}  // namespace peer
