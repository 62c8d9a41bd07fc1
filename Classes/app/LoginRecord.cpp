#include "app/LoginRecord.h"

#include "protocol/ByteWriter.h"

namespace {

// A text field of `size` bytes holding at most `maxChars` of the text, zero-filled.
void text(ByteWriter& w, const std::string& s, size_t size, size_t maxChars) {
    w.fixedString(LoginRecord::cut(s, maxChars), size);
}

}  // namespace

std::string LoginRecord::cut(const std::string& s, size_t maxBytes) {
    // The server reads these as C texts: nothing after an embedded zero counts.
    std::string t = s.substr(0, s.find('\0'));
    if (t.size() <= maxBytes) return t;
    size_t n = maxBytes;
    // Back off over continuation bytes so a multi-byte character is not split.
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0u) == 0x80u) --n;
    return t.substr(0, n);
}

std::vector<uint8_t> LoginRecord::toBytes() const {
    ByteWriter w(kSize);
    w.i32(0).i32(1).zeros(45);
    w.i32(platformId).i32(projectId);
    text(w, versionName, 16, 14);
    w.i32(sdkUserId);
    text(w, sdkUserName, 32, 30);
    text(w, displayName, 32, 30);
    text(w, sdkTimestamp, 16, 14);
    text(w, sdkSign, 64, 62);
    text(w, deviceId, 64, 62);
    text(w, displayName, 32, 30);
    w.zeros(34);
    w.i32(loginType);
    w.zeros(4);
    std::vector<uint8_t> out = w.take();
    out.resize(kSize, 0);
    return out;
}
