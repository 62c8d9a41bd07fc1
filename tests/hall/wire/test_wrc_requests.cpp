/*
 * Checks the exact bytes of the requests that WrcGameMsg builds: type, command, total size and the
 * offset of the fields. A builder returns a TableRequest, the test reads its bytes at fixed
 * offsets, and Peer then hands the same request to HallRequests::Check, so that builder and
 * checker are held to one layout. Apart from login, the requests tested here start with a 45-byte
 * head, so their own fields begin at byte 45.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hall/wire/WrcGameMsg.h"
#include "peer/hall/HallRequests.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Exactly 32 characters, which leaves the 33rd byte of the head's key field for the ending zero.
const char kKey[] = "0123456789abcdef0123456789abcdef";

// Reads four bytes, lowest first, whatever the byte order of the machine. The shifts are done
// unsigned so that the top byte cannot overflow a signed int, and at() throws on a short buffer
// instead of reading past it.
int32_t I32(const Bytes& b, size_t off) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b.at(off + i)) << (8 * i);
    return static_cast<int32_t>(u);
}

// The 45-byte head: the key in 33 bytes, then twelve zero bytes.
void ExpectHead(const Bytes& b) {
    // A failed ASSERT leaves only this helper, not the test that called it, so callers assert the
    // full size themselves first.
    ASSERT_GE(b.size(), 45u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 32), kKey);
    // Starts at 32 rather than 33 to take in the zero that ends the key: 1 + 12 = 13 bytes, up to
    // byte 44.
    for (size_t i = 32; i < 45; ++i) EXPECT_EQ(b[i], 0) << "byte " << i;
}

// The check gets the same key the builders were given, so a request built with another key must
// not be passed here.
peer::HallRequests::Request Peer(const TableRequest& r) {
    return peer::HallRequests::Check(r.type, r.command, r.data, kKey);
}

TEST(WrcRequests, LoginIsTypeZeroWithTwoFortyAndTheKeyAtEight) {
    const TableRequest r = WrcGameMsg::sendLoginMsg(kKey);
    EXPECT_EQ(r.type, 0u);
    EXPECT_EQ(r.command, 300u);
    ASSERT_EQ(r.data.size(), 61u);
    // Login has no common head: two 4-byte numbers come first and push the key to bytes 8 to 39,
    // which is why ExpectHead is not used.
    EXPECT_EQ(I32(r.data, 0), 2);
    EXPECT_EQ(I32(r.data, 4), 40);
    EXPECT_EQ(std::string(r.data.begin() + 8, r.data.begin() + 40), kKey);
    for (size_t i = 40; i < 61; ++i) EXPECT_EQ(r.data[i], 0) << "byte " << i;
    EXPECT_TRUE(Peer(r).ok()) << Peer(r).problem;
}

TEST(WrcRequests, BetsOfAreasZeroAndTwo) {
    const int32_t bets[kWrcAreaCount] = {1000, 0, 5000, 0, 0, 0, 0};
    const TableRequest r = WrcGameMsg::sendGameXZMsg(kKey, bets);
    EXPECT_EQ(r.type, 1u);
    EXPECT_EQ(r.command, 420u);
    ASSERT_EQ(r.data.size(), 73u);
    ExpectHead(r.data);
    const int32_t want[7] = {1000, 0, 5000, 0, 0, 0, 0};
    // One 4-byte slot per area, in area order and with the zero bets kept: 45 + 7 * 4 = 73 bytes.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(I32(r.data, 45 + 4 * i), want[i]) << "area " << i;
    // 1000 is 0x03E8, so the low byte E8 comes first; this pins the byte order without going
    // through I32.
    EXPECT_EQ(r.data[45], 0xE8);
    EXPECT_EQ(r.data[46], 0x03);
    EXPECT_TRUE(Peer(r).ok()) << Peer(r).problem;
}

TEST(WrcRequests, VoiceOfTenBytesIsSixtyEndingInOneZero) {
    const TableRequest r = WrcGameMsg::sendGameVoiceMsg(kKey, 77, "0123456789");
    EXPECT_EQ(r.command, 324u);
    EXPECT_EQ(r.type, 1u);
    // 45 for the head, 4 for the number, 10 for the text and 1 for the ending zero.
    ASSERT_EQ(r.data.size(), 60u);
    ExpectHead(r.data);
    EXPECT_EQ(I32(r.data, 45), 77);
    EXPECT_EQ(std::string(r.data.begin() + 49, r.data.begin() + 59), "0123456789");
    EXPECT_EQ(r.data[59], 0);
    // The last text byte is still '9', so there is one zero at the end and no padding before it.
    EXPECT_NE(r.data[58], 0);
    EXPECT_TRUE(Peer(r).ok()) << Peer(r).problem;
    // An oversized voice text makes the request invalid; it is not cut short as a chat text is.
    EXPECT_FALSE(WrcGameMsg::sendGameVoiceMsg(kKey, 77, std::string(70000, 'v')).valid()) << "bounded as the table's";
}

TEST(WrcRequests, QuickBuyAndBankruptCarryOneByteAtFortyFive) {
    struct Case {
        TableRequest r;
        uint32_t command;
        uint8_t flag;
    };
    const std::vector<Case> cases = {
        {WrcGameMsg::sendQuickBuyGoldMsg(kKey, 4), 340, 4},
        {WrcGameMsg::sendReceiveBankrupt(kKey, true), 351, 1},
        {WrcGameMsg::sendReceiveBankrupt(kKey, false), 351, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.command, c.command);
        EXPECT_EQ(c.r.type, 1u);
        ASSERT_EQ(c.r.data.size(), 46u);
        ExpectHead(c.r.data);
        // The flag is the single byte after the head, so the whole request is 45 + 1 = 46 bytes.
        EXPECT_EQ(c.r.data[45], c.flag);
        EXPECT_TRUE(Peer(c.r).ok()) << Peer(c.r).problem;
    }
}

TEST(WrcRequests, HeadOnlyRequestsAreTheHeadUnderTheirIds) {
    struct Case {
        TableRequest r;
        uint32_t command;
    };
    const std::vector<Case> cases = {
        {WrcGameMsg::sendHeartMsg(kKey), 100},        {WrcGameMsg::sendLeftMsg(kKey), 321},
        {WrcGameMsg::sendGameSpeakerMsg(kKey), 345},  {WrcGameMsg::sendGetOnlineNumMsg(kKey), 360},
        {WrcGameMsg::sendHongBaoMsg(kKey), 361},      {WrcGameMsg::sendGetUserListMsg(kKey), 370},
        {WrcGameMsg::sendRefuseInviteMsg(kKey), 380}, {WrcGameMsg::sendGameHistoryMsg(kKey), 410},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.command, c.command);
        // The command is printed on failure because nothing else tells which case of the loop went
        // wrong.
        EXPECT_EQ(c.r.type, 1u) << c.command;
        ASSERT_EQ(c.r.data.size(), 45u) << c.command;
        ExpectHead(c.r.data);
        EXPECT_TRUE(Peer(c.r).ok()) << c.command << ": " << Peer(c.r).problem;
    }
}

TEST(WrcRequests, ChatIndexAndChatText) {
    const TableRequest index = WrcGameMsg::sendGameChatEmojAndMsgIndex(kKey, 52);
    EXPECT_EQ(index.command, 322u);
    ASSERT_EQ(index.data.size(), 49u);
    ExpectHead(index.data);
    EXPECT_EQ(I32(index.data, 45), 52);

    // A full 64-byte text is cut so that a zero still ends it.
    const TableRequest chat = WrcGameMsg::sendGameChatMsg(kKey, std::string(80, 'x'));
    EXPECT_EQ(chat.command, 323u);
    ASSERT_EQ(chat.data.size(), 109u);
    ExpectHead(chat.data);
    // The text field holds 64 bytes, 45 to 108: of the 80 characters 63 are kept, the last at 107,
    // and 108 stays zero.
    EXPECT_EQ(chat.data[107], 'x');
    EXPECT_EQ(chat.data[108], 0);
    EXPECT_TRUE(Peer(chat).ok()) << Peer(chat).problem;
    const TableRequest hi = WrcGameMsg::sendGameChatMsg(kKey, "hi");
    EXPECT_EQ(std::string(hi.data.begin() + 45, hi.data.begin() + 47), "hi");
    // A short text does not shrink the request: the rest of the field is filled with zeros.
    for (size_t i = 47; i < 109; ++i) EXPECT_EQ(hi.data[i], 0);
}

}  // namespace
