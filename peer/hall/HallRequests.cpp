#include "peer/hall/HallRequests.h"

namespace peer {

namespace {

int32_t GetI32(const Bytes& b, size_t off) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

bool AllZero(const Bytes& b, size_t off, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (b[off + i] != 0) return false;
    return true;
}

// A text field: the bytes before the first zero; the rest must be zero and a
// zero must be there.
bool GetText(const Bytes& b, size_t off, size_t size, std::string& out) {
    size_t n = 0;
    while (n < size && b[off + n] != 0) ++n;
    out.assign(reinterpret_cast<const char*>(b.data() + off), n);
    if (n == size) return false;
    return AllZero(b, off + n, size - n);
}

void Fail(HallRequests::Request& r, const std::string& what) {
    if (r.problem.empty()) r.problem = what;
}

void CheckLogin(HallRequests::Request& r, const std::string& sessionKey) {
    const Bytes& d = r.data;
    if (r.type != 0) Fail(r, "login type word " + std::to_string(r.type) + ", not 0");
    if (GetI32(d, 0) != 2) Fail(r, "login int32 at 0 not 2");
    if (GetI32(d, 4) != 40) Fail(r, "login int32 at 4 not 40");
    if (!GetText(d, 8, d.size() - 8, r.sessionKey)) Fail(r, "login session key not terminated and zero-padded");
    if (r.sessionKey.empty())
        Fail(r, "login without a session key");
    else if (!sessionKey.empty() && r.sessionKey != sessionKey)
        Fail(r, "login key is not the session key the login side issued");
}

void CheckHead(HallRequests::Request& r, const std::string& sessionKey) {
    const Bytes& d = r.data;
    if (r.type != 1) Fail(r, "type word " + std::to_string(r.type) + ", not 1");
    std::string key;
    if (!GetText(d, 0, HallRequests::kKeySize, key)) Fail(r, "head key not terminated and zero-padded");
    if (sessionKey.empty())
        Fail(r, "request before the hall login");
    else if (key != sessionKey)
        Fail(r, "head key is not the session key");
    if (!AllZero(d, 33, 12)) Fail(r, "head bytes 33..44 not zero");
}

}  // namespace

const std::vector<uint32_t>& HallRequests::Commands() {
    static const std::vector<uint32_t> commands = {300, 100, 321, 322, 323, 324, 340, 345,
                                                   351, 360, 361, 370, 380, 410, 420};
    return commands;
}

size_t HallRequests::LengthOf(uint32_t command) {
    switch (command) {
        case 300:
            return 61;
        case 100:
        case 321:
        case 345:
        case 360:
        case 361:
        case 370:
        case 380:
        case 410:
            return kHeadSize;
        case 322:
            return 49;
        case 323:
            return 109;
        case 324:
            return 50;
        case 340:
        case 351:
            return 46;
        case 420:
            return 73;
        default:
            return 0;
    }
}

HallRequests::Request HallRequests::Check(uint32_t type, uint32_t command, const Bytes& data,
                                          const std::string& sessionKey) {
    Request r;
    r.type = type;
    r.command = command;
    r.data = data;
    const size_t length = LengthOf(command);
    if (length == 0) {
        Fail(r, "not a hall request");
        return r;
    }
    if (command == 324 ? data.size() < length : data.size() != length) {
        Fail(r, "length " + std::to_string(data.size()) + ", not " + std::to_string(length));
        return r;
    }
    if (command == 300) {
        CheckLogin(r, sessionKey);
        return r;
    }
    CheckHead(r, sessionKey);
    switch (command) {
        case 322:
            r.ints.push_back(GetI32(data, 45));
            break;
        case 323:
            if (!GetText(data, 45, 64, r.text)) Fail(r, "chat text not terminated and zero-padded");
            break;
        case 324:
            r.ints.push_back(GetI32(data, 45));
            r.text.assign(reinterpret_cast<const char*>(data.data() + 49), data.size() - 50);
            if (data.back() != 0) Fail(r, "voice text without its zero byte");
            if (r.text.find('\0') != std::string::npos) Fail(r, "voice text holds a zero byte");
            break;
        case 340:
            r.flag = data[45];
            if (r.flag > 5) Fail(r, "quick-buy item " + std::to_string(r.flag) + " not 0..5");
            break;
        case 351:
            r.flag = data[45];
            if (r.flag > 1) Fail(r, "bankruptcy choice not 0 or 1");
            break;
        case 420: {
            bool any = false;
            for (int i = 0; i < kAreas; ++i) {
                r.ints.push_back(GetI32(data, 45 + 4 * i));
                if (r.ints.back() < 0) Fail(r, "negative bet on area " + std::to_string(i));
                any = any || r.ints.back() > 0;
            }
            if (!any) Fail(r, "bet request without a bet");
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace peer
