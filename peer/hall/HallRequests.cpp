/*
 * Checks a request body against the layout of its command and unpacks its fields into a Request.
 * Check looks up the length first and returns at once on an unknown command or a wrong length,
 * because the later reads use fixed offsets. A login then goes to CheckLogin; the others have
 * their common head checked before their own fields. Problems are reported on the returned Request
 * through F::Fail, and apart from the constant command list no state is kept.
 */
#include "peer/hall/HallRequests.h"

namespace peer {

namespace {

using F = RequestFields;

void CheckLogin(HallRequests::Request& r, const std::string& sessionKey) {
    const Bytes& d = r.data;
    if (r.type != 0) F::Fail(r, "login type word " + std::to_string(r.type) + ", not 0");
    if (F::Int32(d, 0) != 2) F::Fail(r, "login int32 at 0 not 2");
    if (F::Int32(d, 4) != 40) F::Fail(r, "login int32 at 4 not 40");
    // Check has already fixed the size at 61, so the key field is the 53 bytes from 8 to the end.
    if (!F::Text(d, 8, d.size() - 8, true, r.sessionKey))
        F::Fail(r, "login session key not terminated and zero-padded");
    // An empty expected key accepts whatever key the client sends, but a missing one still fails.
    if (r.sessionKey.empty())
        F::Fail(r, "login without a session key");
    else if (!sessionKey.empty() && r.sessionKey != sessionKey)
        F::Fail(r, "login key is not the session key the login side issued");
}

}  // namespace

// Each command listed here needs a length in LengthOf, or Check would turn it down as unknown.
const std::vector<uint32_t>& HallRequests::Commands() {
    static const std::vector<uint32_t> commands = {300, 100, 321, 322, 323, 324, 340, 345,
                                                   351, 360, 361, 370, 380, 410, 420};
    return commands;
}

// The length is exact except for 324, where it is the least. 0 means unknown. Bodies with fields
// add them from 45: 420 has seven int32, 45 + 28 = 73.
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
        F::Fail(r, "not a hall request");
        return r;
    }
    if (command == 324 ? data.size() < length : data.size() != length) {
        F::Fail(r, "length " + std::to_string(data.size()) + ", not " + std::to_string(length));
        return r;
    }
    if (command == 300) {
        CheckLogin(r, sessionKey);
        return r;
    }
    RequestFields::CheckHead(r, sessionKey, "hall");
    switch (command) {
        case 322:
            r.ints.push_back(F::Int32(data, 45));
            break;
        case 323:
            if (!F::Text(data, 45, 64, true, r.text)) F::Fail(r, "chat text not terminated and zero-padded");
            break;
        case 324:
            r.ints.push_back(F::Int32(data, 45));
            // The size is at least 50 here, so the subtraction can't wrap: a 53-byte body gives 3
            // bytes of text, with the last byte left out.
            r.text.assign(reinterpret_cast<const char*>(data.data() + 49), data.size() - 50);
            if (data.back() != 0) F::Fail(r, "voice text without its zero byte");
            if (r.text.find('\0') != std::string::npos) F::Fail(r, "voice text holds a zero byte");
            break;
        case 340:
            r.flag = data[45];
            if (r.flag > 5) F::Fail(r, "quick-buy item " + std::to_string(r.flag) + " not 0..5");
            break;
        case 351:
            r.flag = data[45];
            if (r.flag > 1) F::Fail(r, "bankruptcy choice not 0 or 1");
            break;
        case 420: {
            // Every area is pushed, even zero or negative, so ints[i] stays the bet on area i.
            // Only a positive bet sets any: 0, 0, 300 and zeros pass, all zeros fail.
            bool any = false;
            for (int i = 0; i < kAreas; ++i) {
                r.ints.push_back(F::Int32(data, 45 + 4 * i));
                if (r.ints.back() < 0) F::Fail(r, "negative bet on area " + std::to_string(i));
                any = any || r.ints.back() > 0;
            }
            if (!any) F::Fail(r, "bet request without a bet");
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace peer
