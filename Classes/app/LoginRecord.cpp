#include "app/LoginRecord.h"

#include "protocol/ByteWriter.h"
#include "utils/StringFormat.h"

namespace {

// A text field of `size` bytes holding at most `maxChars` of the text, zero-filled.
void text(ByteWriter& w, const std::string& s, size_t size, size_t maxChars) {
    w.fixedString(LoginRecord::cut(s, maxChars), size);
}

}  // namespace

std::string LoginRecord::cut(const std::string& s, size_t maxBytes) {
    // The server reads these as C texts: nothing after an embedded zero counts.
    return StringFormat::cutUtf8(s, maxBytes);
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
