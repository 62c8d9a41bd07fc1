#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

// The lobby frame and its gzip payload. One object per connection keeps one
// deflate and one inflate stream, reset between messages. The deflate side is
// used by the sending (main) thread and the inflate side by the receiving
// (task) thread; they share no state.
//
// Frame: "DRV.vexo", u8 flag (1 gzip, 0 plain), u32 payload length
// big-endian, payload.
class MsgCompress {
public:
    static constexpr size_t kBufferSize = 524288;  // one message, either form
    static constexpr size_t kHeadSize = 13;
    static constexpr size_t kMarkerSize = 8;
    static constexpr char kMarker[kMarkerSize] = {'D', 'R', 'V', '.', 'v', 'e', 'x', 'o'};
    enum : uint8_t { kFlagPlain = 0, kFlagGzip = 1 };

    MsgCompress();
    ~MsgCompress();
    MsgCompress(const MsgCompress&) = delete;
    MsgCompress& operator=(const MsgCompress&) = delete;

    // gzip of n bytes into out. False for empty input, a result larger than
    // kBufferSize or any zlib error.
    bool gzcompress(const char* in, size_t n, std::vector<uint8_t>& out);
    // Inflates a whole gzip member. False on any zlib error, a truncated or
    // trailing-garbage payload, or output over limit bytes (a gzip bomb stops
    // at the limit, nothing more is produced).
    bool gzdecompress(const uint8_t* in, size_t n, std::string& out, size_t limit = kBufferSize - 1);

    // A lobby frame with the compressed text (flag 1). False when the text
    // does not compress within the buffer.
    bool protoWrap(const char* text, size_t n, std::vector<uint8_t>& frame);
    // The payload of a received frame as text, bounded by the buffer (less one
    // byte for the terminator the parser needs): flag 1 inflates, flag 0 takes
    // the bytes as they are, any other flag fails.
    bool extract(uint8_t flag, const uint8_t* payload, size_t n, std::string& text);

    // Big-endian length field.
    static uint32_t getInt(const uint8_t* p);
    static void getBytes(uint32_t v, uint8_t* out);

private:
    z_stream m_deflate{};
    z_stream m_inflate{};
    bool m_deflateOk = false;
    bool m_inflateOk = false;
    // One work buffer per side: the two sides run on different threads.
    std::vector<uint8_t> m_deflateChunk;
    std::vector<uint8_t> m_inflateChunk;
};
