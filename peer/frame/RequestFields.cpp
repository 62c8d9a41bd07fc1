/*
 * Decodes the basic fields of a request from its bytes and checks the head that game requests
 * share, leaving a fault's description in the request itself.
 */
#include "peer/frame/RequestFields.h"

namespace peer {

int32_t RequestFields::Int32(const Bytes& b, size_t off) {
    uint32_t u = 0;
    // The lowest byte comes first: 10 27 00 00 in hex gives 10000. The cast to unsigned keeps a
    // high last byte from overflowing a signed shift.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

bool RequestFields::AllZero(const Bytes& b, size_t off, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (b[off + i] != 0) return false;
    return true;
}

bool RequestFields::Text(const Bytes& b, size_t off, size_t size, bool needZero, std::string& out) {
    size_t n = 0;
    while (n < size && b[off + n] != 0) ++n;
    out.assign(reinterpret_cast<const char*>(b.data() + off), n);
    // No zero was found, so the text fills the whole field and there is no padding to check.
    if (n == size) return !needZero;
    return AllZero(b, off + n, size - n);
}

void RequestFields::Fail(GameRequest& r, const std::string& what) {
    if (r.problem.empty()) r.problem = what;
}

void RequestFields::CheckHead(GameRequest& r, const std::string& sessionKey, const std::string& side) {
    const Bytes& d = r.data;
    if (r.type != 1) Fail(r, "type word " + std::to_string(r.type) + ", not 1");
    std::string key;
    if (!Text(d, 0, kKeySize, true, key)) Fail(r, "head key not terminated and zero-padded");
    if (sessionKey.empty())
        Fail(r, "request before the " + side + " login");
    else if (key != sessionKey)
        Fail(r, "head key is not the session key");
    // The zero run starts after the 33 key bytes and is 45 - 33 = 12 long.
    if (!AllZero(d, kKeySize, kHeadSize - kKeySize)) Fail(r, "head bytes 33..44 not zero");
}

}  // namespace peer
