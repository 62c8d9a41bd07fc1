/*
 * Feeds hand-built request bodies to HallRequests::Check and compares what it accepts with what it
 * refuses. Head and Login build a zero-filled body with the key text in place, and a test then
 * changes a byte, the type word or the command before the call. No state is shared between the
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peer/hall/HallRequests.h"

namespace {

using peer::Bytes;
using peer::HallRequests;
const char kKey[] = "00112233445566778899aabbccddeeff";

// Copies at most 32 key bytes to the front and leaves the rest zero, so size has to be at least
// the number of bytes copied.
Bytes Head(size_t size, const std::string& key = kKey) {
    Bytes b(size, 0);
    for (size_t i = 0; i < key.size() && i < 32; ++i) b[i] = static_cast<uint8_t>(key[i]);
    return b;
}

// The two words sit at 0 and 4 with their low byte set, so they hold 0 to 255; the key starts at 8
// and has 53 bytes of room.
Bytes Login(const std::string& key, int32_t a = 2, int32_t b = 40) {
    Bytes d(61, 0);
    d[0] = static_cast<uint8_t>(a);
    d[4] = static_cast<uint8_t>(b);
    for (size_t i = 0; i < key.size(); ++i) d[8 + i] = static_cast<uint8_t>(key[i]);
    return d;
}

TEST(HallRequestsTest, LoginMustCarryTheIssuedKeyAndItsWords) {
    EXPECT_TRUE(HallRequests::Check(0, 300, Login(kKey), kKey).ok());
    EXPECT_TRUE(HallRequests::Check(0, 300, Login(kKey), "").ok()) << "any key when none was issued";
    EXPECT_FALSE(HallRequests::Check(0, 300, Login("another-key"), kKey).ok());
    EXPECT_FALSE(HallRequests::Check(1, 300, Login(kKey), kKey).ok()) << "type word";
    EXPECT_FALSE(HallRequests::Check(0, 300, Login(kKey, 0, 40), kKey).ok());
    EXPECT_FALSE(HallRequests::Check(0, 300, Login(kKey, 2, 41), kKey).ok());
    EXPECT_FALSE(HallRequests::Check(0, 300, Login(""), kKey).ok());
    Bytes longer = Login(kKey);
    longer.push_back(0);
    EXPECT_FALSE(HallRequests::Check(0, 300, longer, kKey).ok());
}

TEST(HallRequestsTest, HeadAndFields) {
    EXPECT_TRUE(HallRequests::Check(1, 100, Head(45), kKey).ok());
    EXPECT_FALSE(HallRequests::Check(0, 100, Head(45), kKey).ok()) << "type word";
    EXPECT_FALSE(HallRequests::Check(1, 100, Head(45, "wrong"), kKey).ok());
    Bytes dirty = Head(45);
    dirty[40] = 1;
    EXPECT_FALSE(HallRequests::Check(1, 100, dirty, kKey).ok()) << "head words";
    EXPECT_FALSE(HallRequests::Check(1, 100, Head(45), "").ok()) << "before the login";

    Bytes bet = Head(73);
    EXPECT_FALSE(HallRequests::Check(1, 420, bet, kKey).ok()) << "no bet";
    // Seven little-endian words follow the 45-byte head (45 + 7 * 4 = 73). Offset 8 is the third
    // word, and 0x1388 is 5000.
    bet[45 + 8] = 0x88;
    bet[45 + 9] = 0x13;  // 5000 on area 2
    const HallRequests::Request r = HallRequests::Check(1, 420, bet, kKey);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(r.ints, (std::vector<int32_t>{0, 0, 5000, 0, 0, 0, 0}));

    Bytes voice = Head(52);
    voice[49] = 'o';
    voice[50] = 'k';
    EXPECT_TRUE(HallRequests::Check(1, 324, voice, kKey).ok());
    voice.back() = 'x';
    EXPECT_FALSE(HallRequests::Check(1, 324, voice, kKey).ok()) << "no zero at the end";
    Bytes item = Head(46);
    item[45] = 6;
    EXPECT_FALSE(HallRequests::Check(1, 340, item, kKey).ok()) << "items 0..5";
    EXPECT_FALSE(HallRequests::Check(1, 999, Head(45), kKey).ok());
}

}  // namespace
