/*
 * Turns the raw bytes of one table request into typed fields and notes what breaks the expected
 * layout in the request's `problem`. Check is the way in: it asks LengthOf for the size, refuses
 * unknown commands and wrong sizes at once, then sends logins to CheckLogin and the rest through
 * the shared head check to CheckFields. The size test has to come first, because the field readers
 * use fixed offsets and test no bounds themselves. The session key is passed in by the caller, not
 * remembered here.
 */
#include "peer/table/TableRequests.h"

#include <cstring>

namespace peer {

namespace {

using F = RequestFields;

// A whitelist of the five bits, so 0, combinations such as 0x03 and higher single bits such as
// 0x20 all fail.
bool OneOpBit(uint8_t op) { return op == 0x01 || op == 0x02 || op == 0x04 || op == 0x08 || op == 0x10; }

// Logins have a layout of their own, with the key inside it, so none of the shared head checks
// apply. The int32 at 45 has two meanings: the user to follow for 3002, a game id for a 3001 quick
// start.
void CheckLogin(TableRequests::Request& r) {
    const Bytes& d = r.data;
    if (r.type != 0) F::Fail(r, "login type word " + std::to_string(r.type) + ", not 0");
    if (F::Int32(d, 0) != 0) F::Fail(r, "login int32 at 0 not 0");
    r.gameId = F::Int32(d, 4);
    if (!F::Text(d, 8, TableRequests::kKeySize, true, r.sessionKey))
        F::Fail(r, "login session key not terminated and zero-padded");
    if (r.sessionKey.empty()) F::Fail(r, "login without a session key");
    r.seatCount = F::Int32(d, 41);
    r.followId = F::Int32(d, 45);
    if (!F::AllZero(d, 49, 12)) F::Fail(r, "login bytes 49..60 not zero");
    if (r.command == 3002 && r.seatCount != 0) F::Fail(r, "follow login with a seat count");
    if (r.command == 3002 && r.followId <= 0) F::Fail(r, "follow login without a user id");
    if (r.command == 3001 && r.gameId == 0 && r.followId == 0) F::Fail(r, "quick start without a room game id");
    // A 3001 that names a room at offset 4 must leave the two quick-start fields zero, so one
    // login cannot ask for both ways in.
    if (r.command == 3001 && r.gameId != 0 && (r.seatCount != 0 || r.followId != 0)) {
        F::Fail(r, "room login with a seat count or a game id at 45");
    }
}

// Appends rather than assigns: ints[0] is the first field only because Check starts from a fresh
// Request. The caller must keep from + 4 * count within the length LengthOf demands.
void Ints(TableRequests::Request& r, size_t from, size_t count) {
    for (size_t i = 0; i < count; ++i) r.ints.push_back(F::Int32(r.data, from + 4 * i));
}

void CheckFields(TableRequests::Request& r) {
    const Bytes& d = r.data;
    switch (r.command) {
        case 4003:
            if (F::Int32(d, 45) != 0) F::Fail(r, "action int32 at 45 not 0");
            if (F::Int32(d, 49) != 30) F::Fail(r, "action sub id not 30");
            r.chair = d[53];
            r.op = d[54];
            r.amount = F::Int32(d, 55);
            if (r.chair > 8) F::Fail(r, "action chair out of range");
            if (!OneOpBit(r.op)) F::Fail(r, "action op is not one operation bit");
            if (r.op == 0x04 && r.amount <= 0) F::Fail(r, "raise without an amount");
            if (r.op != 0x04 && r.amount != 0) F::Fail(r, "amount with an op other than raise");
            break;
        case 4012: {
            // The four values are prop id, user id, card index and a zero word. For example {2,
            // 1003, 1, 0} passes, while {3, 0, 1, 0} fails because prop 3 takes no arguments.
            Ints(r, 45, 4);
            const int32_t id = r.ints[0];
            if (id < 1 || id > 3) F::Fail(r, "prop id out of range");
            if (r.ints[3] != 0) F::Fail(r, "prop int32 at 57 not 0");
            if (id == 1 && r.ints[1] != 0) F::Fail(r, "change-card prop with a user id");
            if (id == 3 && (r.ints[1] != 0 || r.ints[2] != 0)) F::Fail(r, "divination prop with arguments");
            if ((id == 1 || id == 2) && (r.ints[2] < 0 || r.ints[2] > 1)) F::Fail(r, "prop card index not 0 or 1");
            if (id == 2 && r.ints[1] == 0) F::Fail(r, "see-through prop without a target");
            break;
        }
        case 4008:
        case 5301:
        case 4040:
            r.flag = d[45];
            if (r.command == 4008 && r.flag != 0) F::Fail(r, "trust cancel byte not 0");
            if (r.command == 5301 && r.flag > 1) F::Fail(r, "bankrupt choice not 0 or 1");
            if (r.command == 4040 && r.flag > 5) F::Fail(r, "quick-buy item out of range");
            break;
        case 4020:
            if (!F::Text(d, 45, 64, false, r.text)) F::Fail(r, "chat text not zero-padded");
            break;
        case 4021: {
            Ints(r, 45, 1);
            // The int32 at 45 and the closing zero take 5 bytes beyond the 45-byte head. A request
            // of 55 bytes gives n = 5: text at 49..53, terminator at 54. The least length of 50
            // gives an empty text; anything shorter would wrap this unsigned subtraction, which
            // Check's size test prevents.
            const size_t n = d.size() - 50;
            r.text.assign(reinterpret_cast<const char*>(d.data() + 49), n);
            if (d.back() != 0) F::Fail(r, "voice text not terminated");
            // A zero before the last byte means the text ends earlier than the request's size
            // says.
            if (std::memchr(d.data() + 49, 0, n) != nullptr) F::Fail(r, "voice length does not match its text");
            break;
        }
        case 4009:
            Ints(r, 45, 1);
            // Two separate ranges are valid; 25 to 51 lies between them and is refused.
            if (!((r.ints[0] >= 1 && r.ints[0] <= 24) || (r.ints[0] >= 52 && r.ints[0] <= 77))) {
                F::Fail(r, "emoji or phrase index out of range");
            }
            break;
        case 107:
            Ints(r, 45, 3);
            break;
        case 4070:
            r.flag = d[45];
            // The flag byte comes first, so the integers start at the odd-sized offset 46 and end
            // at 58, the length LengthOf gives.
            Ints(r, 46, 3);
            if (r.flag > 1) F::Fail(r, "present friend flag not 0 or 1");
            break;
        case 4085:
            r.flag = d[45];
            Ints(r, 46, 1);
            if (r.flag > 1) F::Fail(r, "buy-in flag not 0 or 1");
            if (r.ints[0] < 0) F::Fail(r, "negative buy-in");
            break;
        case 4015:
        case 5400:
            Ints(r, 45, 1);
            if (r.ints[0] <= 0) F::Fail(r, "no user id");
            break;
        default:
            break;
    }
}

}  // namespace

// Holds the same commands as the cases of LengthOf. A new command belongs in both, and in
// CheckFields too if it carries fields after the head.
const std::vector<uint32_t>& TableRequests::Commands() {
    static const std::vector<uint32_t> kCommands = {3001, 3002, 100,  4007, 4003, 4012, 4008, 4020, 4021,
                                                    4009, 4040, 4060, 107,  106,  4064, 4056, 4004, 4070,
                                                    4085, 4080, 4015, 5301, 4010, 5201, 5350, 5400, 5402};
    return kCommands;
}

size_t TableRequests::LengthOf(uint32_t command) {
    switch (command) {
        case 3001:
        case 3002:
            return 61;
        case 4003:
            return 59;
        case 4012:
            return 61;
        case 4008:
        case 4040:
        case 5301:
            return 46;
        case 4020:
            return 109;
        case 4021:
            return 50;
        case 4009:
        case 4015:
        case 5400:
            return 49;
        case 107:
            return 57;
        case 4070:
            return 58;
        case 4085:
            return 50;
        case 100:
        case 4007:
        case 4060:
        case 106:
        case 4064:
        case 4056:
        case 4004:
        case 4080:
        case 4010:
        case 5201:
        case 5350:
        case 5402:
            return kHeadSize;
        // Check reads 0 as an unknown command, so no real request may have this length.
        default:
            return 0;
    }
}

TableRequests::Request TableRequests::Check(uint32_t type, uint32_t command, const Bytes& data,
                                            const std::string& sessionKey) {
    Request r;
    r.type = type;
    r.command = command;
    // Stored before any test, so a refused request still shows its type, command and bytes; its
    // decoded fields then keep their defaults.
    r.data = data;
    const size_t need = LengthOf(command);
    if (need == 0) {
        r.problem = "unknown table request " + std::to_string(command);
        return r;
    }
    // Voice is the one request of variable size, so its length is a minimum; the others must match
    // exactly.
    const bool sizeOk = command == 4021 ? data.size() >= need : data.size() == need;
    if (!sizeOk) {
        r.problem = "request " + std::to_string(command) + " of " + std::to_string(data.size()) + " bytes, not " +
                    std::to_string(need);
        return r;
    }
    if (command == 3001 || command == 3002) {
        CheckLogin(r);
        return r;
    }
    RequestFields::CheckHead(r, sessionKey, "table");
    // Called without looking at the outcome of the head check, so the fields are decoded even when
    // the head is wrong.
    CheckFields(r);
    return r;
}

}  // namespace peer
