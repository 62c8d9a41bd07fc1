/*
 * Builds table requests byte by byte and checks that TableRequests::Check accepts the well-formed
 * ones, reports what is wrong with the others and reads out their fields. Head, Request, Operate
 * and Login lay out the bytes around one fixed session key, and the same key is handed to Check so
 * that the two agree. A second part gives hole cards and boards to TableScript::Evaluate and
 * compares the hand type and the strength. No connection is opened, and the tests share nothing
 * but the key and these builders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peer/table/TableRequests.h"
#include "peer/table/TableScript.h"

namespace {

using peer::Bytes;
using peer::TableRequests;
using peer::TableScript;

// 32 characters, so the key fills bytes 0..31 of a head and leaves byte 32 zero.
const std::string kKey = "00112233445566778899aabbccddeeff";

Bytes Head() {
    Bytes b(45, 0);
    for (size_t i = 0; i < kKey.size(); ++i) b[i] = static_cast<uint8_t>(kKey[i]);
    return b;
}

// Little-endian: 400 (0x190) becomes 90 01 00 00. The cast to unsigned keeps the shift well
// defined for a negative value, and b must already reach off + 4.
void Put(Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// A request: the head, then the fields as bytes at their offsets.
Bytes Request(size_t size, const std::vector<std::pair<size_t, uint8_t>>& bytes = {}) {
    Bytes b = Head();
    // A size below 45 would cut the head short, so callers pass 45 or more.
    b.resize(size, 0);
    for (const auto& kv : bytes) b[kv.first] = kv.second;
    return b;
}

// Bytes 49..52 hold the number 30, then come the chair at 53, the operation bit at 54 and the
// amount at 55..58, which ends the 59 bytes.
Bytes Operate(uint8_t chair, uint8_t op, int32_t amount) {
    Bytes b = Request(59, {{53, chair}, {54, op}});
    Put(b, 49, 30);
    Put(b, 55, amount);
    return b;
}

// A login has no common head: the game id is at 4, the key moves to 8..39, and the seat count and
// follow id sit at 41 and 45. Bytes 49..60 stay zero, which the "login tail" case breaks at 55.
Bytes Login(int32_t gameId, int32_t seats, int32_t follow) {
    Bytes b(61, 0);
    Put(b, 4, gameId);
    for (size_t i = 0; i < kKey.size(); ++i) b[8 + i] = static_cast<uint8_t>(kKey[i]);
    Put(b, 41, seats);
    Put(b, 45, follow);
    return b;
}

struct Case {
    const char* name;
    uint32_t type;
    uint32_t command;
    Bytes data;
    const char* problem;  // "" when well formed, else a part of the report
};

TEST(TableRequests, EachRequestAgainstItsLayout) {
    Bytes badHead = Request(45, {{40, 1}});
    Bytes voice = Request(53, {{49, 'h'}, {50, 'e'}, {51, 'y'}});
    // The zero at 50 comes before the last letter at 51, so the text up to its first zero is
    // shorter than the bytes sent.
    Bytes shortVoice = Request(53, {{49, 'h'}, {50, 0}, {51, 'y'}});
    Bytes loginTail = Login(101, 0, 0);
    loginTail[55] = 7;
    const std::vector<Case> cases = {
        {"heart", 1, 100, Head(), ""},
        {"heart, type 0", 0, 100, Head(), "type word 0"},
        {"heart, long", 1, 100, Request(46), "of 46 bytes, not 45"},
        {"head bytes", 1, 4007, badHead, "head bytes 33..44"},
        {"call", 1, 4003, Operate(3, 0x02, 0), ""},
        {"raise", 1, 4003, Operate(3, 0x04, 400), ""},
        {"raise of nothing", 1, 4003, Operate(3, 0x04, 0), "raise without an amount"},
        {"fold with an amount", 1, 4003, Operate(3, 0x01, 5), "amount with an op"},
        {"two bits", 1, 4003, Operate(3, 0x03, 0), "not one operation bit"},
        {"chair 9", 1, 4003, Operate(9, 0x08, 0), "chair out of range"},
        {"room login", 0, 3001, Login(101, 0, 0), ""},
        {"quick start", 0, 3001, Login(0, 6, 101), ""},
        {"room login with seats", 0, 3001, Login(101, 6, 0), "room login with a seat count"},
        {"follow", 0, 3002, Login(101, 0, 77), ""},
        {"follow with seats", 0, 3002, Login(101, 6, 77), "follow login with a seat count"},
        {"login tail", 0, 3001, loginTail, "bytes 49..60"},
        {"voice", 1, 4021, voice, ""},
        {"voice, inner zero", 1, 4021, shortVoice, "voice length"},
        {"emoji 24", 1, 4009, Request(49, {{45, 24}}), ""},
        {"emoji 25", 1, 4009, Request(49, {{45, 25}}), "index out of range"},
        {"trust cancel", 1, 4008, Request(46), ""},
        {"buy-in", 1, 4085, Request(50, {{45, 1}, {46, 0x10}}), ""},
        {"divination", 1, 4012, Request(61, {{45, 3}}), ""},
        {"prop 4", 1, 4012, Request(61, {{45, 4}}), "prop id out of range"},
        {"unknown", 1, 4999, Head(), "unknown table request"},
    };
    for (const Case& c : cases) {
        const auto r = TableRequests::Check(c.type, c.command, c.data, kKey);
        // Well-formed cases need their own branch: finding an empty text succeeds in any string,
        // so the other branch would accept every report.
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(r.ok()) << c.name << ": " << r.problem;
        } else {
            EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.name << ": " << r.problem;
        }
    }
}

TEST(TableRequests, ReadsTheFields) {
    const auto op = TableRequests::Check(1, 4003, Operate(4, 0x04, 1234), kKey);
    EXPECT_EQ(op.chair, 4);
    EXPECT_EQ(op.op, 0x04);
    EXPECT_EQ(op.amount, 1234);
    const auto login = TableRequests::Check(0, 3001, Login(0, 9, 201), kKey);
    EXPECT_EQ(login.sessionKey, kKey);
    EXPECT_EQ(login.seatCount, 9);
    EXPECT_EQ(login.followId, 201);
    EXPECT_EQ(TableRequests::Check(1, 100, Head(), "").problem, "request before the table login");
}

TEST(TableScript, EvaluatesTheBestFive) {
    auto C = TableScript::Card;
    struct Hand {
        std::array<uint8_t, 2> hole;
        std::array<uint8_t, 5> board;
        uint8_t type;
    };
    const std::vector<Hand> hands = {
        {{C(3, 1), C(3, 13)}, {C(3, 12), C(3, 11), C(3, 10), C(0, 2), C(1, 2)}, 10},
        {{C(0, 9), C(1, 9)}, {C(2, 9), C(3, 4), C(0, 4), C(0, 7), C(0, 13)}, 7},
        {{C(0, 2), C(0, 8)}, {C(1, 3), C(0, 4), C(0, 5), C(0, 12), C(1, 13)}, 6},
        {{C(0, 1), C(1, 2)}, {C(2, 3), C(3, 4), C(0, 5), C(1, 9), C(1, 13)}, 5},  // the wheel
        {{C(0, 2), C(1, 8)}, {C(2, 3), C(0, 10), C(3, 5), C(0, 12), C(1, 13)}, 1},
    };
    // Starts above any strength expected here, so the first hand passes the same strictly-less
    // check as the rest.
    int32_t last = 1 << 30;
    for (const Hand& h : hands) {
        int32_t strength = 0;
        uint8_t type = 0;
        std::array<uint8_t, 5> best{};
        TableScript::Evaluate(h.hole, h.board, strength, type, best);
        EXPECT_EQ(type, h.type);
        EXPECT_LT(strength, last);  // listed best first
        last = strength;
    }
    // A higher kicker wins within a type.
    int32_t a = 0, b = 0;
    uint8_t t = 0;
    std::array<uint8_t, 5> best{};
    // The board's two aces pair for both players. The best fives are A A K 7 4 and A A Q 7 4, so
    // just the king against the queen decides; the 3 plays in neither.
    const std::array<uint8_t, 5> board = {C(0, 1), C(1, 1), C(2, 7), C(3, 4), C(0, 2)};
    TableScript::Evaluate({C(1, 13), C(2, 3)}, board, a, t, best);
    TableScript::Evaluate({C(1, 12), C(2, 3)}, board, b, t, best);
    EXPECT_GT(a, b);
}

}  // namespace
