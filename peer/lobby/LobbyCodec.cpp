/*
 * Packs texts into lobby frames and reads them back from a connection. Frame compresses if asked
 * and lets RawFrame put the head in front; Expect goes the other way, reading the fixed head first
 * to learn how many payload bytes follow, then inflating them when the flag is 1. No state is kept
 * between calls.
 */
#include "peer/lobby/LobbyCodec.h"

#include <zlib.h>

#include <cstring>

namespace peer {

namespace {
const char kMarker[8] = {'D', 'R', 'V', '.', 'v', 'e', 'x', 'o'};

void PutU32BE(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
}  // namespace

Bytes LobbyCodec::Gzip(const std::string& text) {
    z_stream z{};
    // Window bits 31 are 15 for the largest window plus 16 for the gzip wrapper; Gunzip must use
    // the same wrapper.
    if (deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // With room for the worst case, one deflate call with Z_FINISH can complete, so any result but
    // Z_STREAM_END counts as failure.
    Bytes out(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int r = deflate(&z, Z_FINISH);
    size_t n = out.size() - z.avail_out;
    deflateEnd(&z);
    if (r != Z_STREAM_END) return {};
    out.resize(n);
    return out;
}

bool LobbyCodec::Gunzip(const Bytes& in, std::string& out) {
    out.clear();
    z_stream z{};
    if (inflateInit2(&z, 31) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    uint8_t chunk[8192];
    int r = Z_OK;
    // Input that is cut short or empty ends the loop too: with nothing left to read, inflate
    // returns Z_BUF_ERROR and the result is false. The text inflated up to then stays in out.
    while (r == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof(chunk);
        r = inflate(&z, Z_NO_FLUSH);
        out.append(reinterpret_cast<char*>(chunk), sizeof(chunk) - z.avail_out);
        // Bounds what a small, highly compressed payload can grow to; the check follows each
        // chunk, so out passes 64 MiB by at most 8 KiB.
        if (out.size() > (64u << 20)) r = Z_DATA_ERROR;
    }
    inflateEnd(&z);
    return r == Z_STREAM_END;
}

Bytes LobbyCodec::RawFrame(uint8_t flag, const Bytes& payload, uint32_t declaredLength) {
    Bytes out(kMarker, kMarker + sizeof(kMarker));
    out.push_back(flag);
    PutU32BE(out, declaredLength);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes LobbyCodec::Frame(const std::string& text, uint8_t flag) {
    Bytes payload = flag == 1 ? Gzip(text) : Bytes(text.begin(), text.end());
    return RawFrame(flag, payload, static_cast<uint32_t>(payload.size()));
}

std::optional<LobbyMessage> LobbyCodec::Expect(PeerConnection& connection, int timeoutMs) {
    std::optional<Bytes> head = connection.ReadBytes(HEAD_SIZE, timeoutMs);
    if (!head || std::memcmp(head->data(), kMarker, sizeof(kMarker)) != 0) return std::nullopt;
    const uint8_t* h = head->data();
    uint32_t n = (uint32_t(h[9]) << 24) | (uint32_t(h[10]) << 16) | (uint32_t(h[11]) << 8) | uint32_t(h[12]);
    // Checked before the payload is read, so a damaged length cannot demand a huge read. Exactly
    // 16 MiB still passes.
    if (n > (16u << 20)) return std::nullopt;
    // The head is here: the rest of the frame is on its way.
    std::optional<Bytes> payload = connection.ReadBytes(n, timeoutMs < 3000 ? 3000 : timeoutMs);
    if (!payload) return std::nullopt;
    LobbyMessage message;
    message.flag = h[8];
    if (message.flag == 1) {
        if (!Gunzip(*payload, message.text)) return std::nullopt;
    } else {
        message.text.assign(payload->begin(), payload->end());
    }
    return message;
}

}  // namespace peer
