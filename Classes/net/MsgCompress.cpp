/*
 * Packs text into lobby frames and unpacks received payloads, using zlib streams that are set up
 * once and reset for each message. protoWrap compresses first, because the head needs the packed
 * size, and extract chooses by the flag between inflating and a plain copy. Both zlib directions
 * work through a fixed chunk and check the total before each append, so the result stays within
 * its bound.
 */
#include "net/MsgCompress.h"

#include <cstring>

#include "protocol/ByteCursor.h"

namespace {
constexpr int kGzipWindow = 15 + 16;  // 31: zlib window with the gzip wrapper
constexpr size_t kChunk = 16384;
}  // namespace

MsgCompress::MsgCompress() : m_deflateChunk(kChunk), m_inflateChunk(kChunk) {
    // A failed init is remembered: that direction then refuses every call, and the destructor
    // skips its End call.
    m_deflateOk =
        deflateInit2(&m_deflate, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    m_inflateOk = inflateInit2(&m_inflate, kGzipWindow) == Z_OK;
}

MsgCompress::~MsgCompress() {
    if (m_deflateOk) deflateEnd(&m_deflate);
    if (m_inflateOk) inflateEnd(&m_inflate);
}

bool MsgCompress::gzcompress(const char* in, size_t n, std::vector<uint8_t>& out) {
    out.clear();
    if (!m_deflateOk || in == nullptr || n == 0 || n > kBufferSize) return false;
    if (deflateReset(&m_deflate) != Z_OK) return false;
    m_deflate.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    m_deflate.avail_in = static_cast<uInt>(n);
    for (;;) {
        m_deflate.next_out = m_deflateChunk.data();
        m_deflate.avail_out = static_cast<uInt>(m_deflateChunk.size());
        // The whole input is supplied up front, so Z_FINISH is right from the first call; Z_OK
        // only means the chunk filled up. Output of 40000 bytes takes three rounds of 16384, 16384
        // and 7232.
        int r = deflate(&m_deflate, Z_FINISH);
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return false;
        size_t made = m_deflateChunk.size() - m_deflate.avail_out;
        if (out.size() + made > kBufferSize) {
            out.clear();
            return false;
        }
        out.insert(out.end(), m_deflateChunk.data(), m_deflateChunk.data() + made);
        if (r == Z_STREAM_END) return true;
        if (r == Z_BUF_ERROR && made == 0) return false;
    }
}

bool MsgCompress::gzdecompress(const uint8_t* in, size_t n, std::string& out, size_t limit) {
    out.clear();
    if (!m_inflateOk || in == nullptr || n == 0 || n > kBufferSize) return false;
    if (inflateReset(&m_inflate) != Z_OK) return false;
    m_inflate.next_in = const_cast<Bytef*>(in);
    m_inflate.avail_in = static_cast<uInt>(n);
    for (;;) {
        m_inflate.next_out = m_inflateChunk.data();
        m_inflate.avail_out = static_cast<uInt>(m_inflateChunk.size());
        int r = inflate(&m_inflate, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) break;
        size_t made = m_inflateChunk.size() - m_inflate.avail_out;
        // Each append passed this test, so out.size() never exceeds limit and the subtraction
        // cannot wrap. With limit 524287 and 524280 bytes held, 7 more pass and 8 fail.
        if (made > limit - out.size()) break;  // more than the buffer can ever hold
        out.append(reinterpret_cast<const char*>(m_inflateChunk.data()), made);
        if (r == Z_STREAM_END) {
            // The declared length is the member: bytes after it are damage.
            if (m_inflate.avail_in != 0) break;
            return true;
        }
        // No progress possible: the input ended before the stream did.
        if (made == 0 && m_inflate.avail_in == 0) break;
        if (r == Z_BUF_ERROR && made == 0) break;
    }
    // Every failure after the reset ends here, so the caller never sees partly inflated text.
    out.clear();
    return false;
}

bool MsgCompress::protoWrap(const char* text, size_t n, std::vector<uint8_t>& frame) {
    frame.clear();
    std::vector<uint8_t> packed;
    if (!gzcompress(text, n, packed)) return false;
    frame.resize(kHeadSize + packed.size());
    std::memcpy(frame.data(), kMarker, kMarkerSize);
    frame[kMarkerSize] = kFlagGzip;
    getBytes(static_cast<uint32_t>(packed.size()), frame.data() + kMarkerSize + 1);
    std::memcpy(frame.data() + kHeadSize, packed.data(), packed.size());
    return true;
}

bool MsgCompress::extract(uint8_t flag, const uint8_t* payload, size_t n, std::string& text) {
    text.clear();
    if (flag == kFlagGzip) return gzdecompress(payload, n, text, kBufferSize - 1);
    if (flag != kFlagPlain || n > kBufferSize - 1) return false;
    if (n) text.assign(reinterpret_cast<const char*>(payload), n);
    return true;
}

uint32_t MsgCompress::getInt(const uint8_t* p) {
    uint32_t v = 0;
    ByteCursor cur(p, 4);
    cur.readU32BE(v);
    return v;
}

void MsgCompress::getBytes(uint32_t v, uint8_t* out) {
    // The shifts run 24, 16, 8, 0, so 0x00012345 is written as 00 01 23 45 whatever the host's
    // byte order.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}
