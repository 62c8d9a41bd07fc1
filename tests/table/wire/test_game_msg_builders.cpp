/*
 * Pins the exact bytes DravoGameMsg writes for table requests, by comparing them with a
 * ByteFixture laid out by offset. Apart from login, the requests built here start with a 45-byte
 * head holding the session key, so their own fields begin at 45; login has a 61-byte layout of its
 * own. Other tests cover refused arguments, the cutting of long text and the largest voice
 * message, and the last one reads built requests back through the record types, also from
 * shortened data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ByteFixture.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/MSG_LoginGame.h"
#include "table/wire/MSG_ReqHead.h"
#include "table/wire/MSG_UserOperate.h"
#include "table/wire/TableConst.h"

namespace {

const std::string kKey = "SESSIONKEY-0123456789";

// A request of n bytes starting with MSG_ReqHead: the key text at 0, zeros to 45.
ByteFixture withHead(size_t n) {
    ByteFixture f(n);
    f.text(0, kKey);
    return f;
}

struct BuilderCase {
    const char* name;
    std::function<TableRequest()> build;
    uint32_t type;
    uint32_t command;
    ByteFixture expect;
};

// Fields follow the head without padding. An operate request is 45 + 4 + 4 + 1 + 1 + 4 = 59 bytes:
// a zero word, the sub id 30 at 49, the chair at 53, the operation bit at 54 and the amount at 55.
// The amount is sent for a raise alone: the fold passes 999, the call 50 and the all-in 7, yet
// zeros are expected there.
std::vector<BuilderCase> builderCases() {
    using M = DravoGameMsg;
    // Chat text has a fixed 64-byte field, 45 + 64 = 109, with no terminator when full. Longer
    // text is cut at a whole character: 62 + 3 bytes would end at 65, so that character is
    // dropped, while 61 + 3 ends at 64 and only the exclamation mark goes. Voice varies in length
    // instead: a four-byte word, the text and a closing zero, so "QUJD" gives 45 + 4 + 4 + 1 = 54
    // and an empty text 50.
    return {
        {"heart", [] { return M::sendHeartMsg(kKey); }, 1, 100, withHead(45)},
        {"left", [] { return M::sendLeftMsg(kKey); }, 1, 4007, withHead(45)},
        {"operate raise", [] { return M::sendGameOperateMsg(kKey, 3, OP_ADD, 1200); }, 1, 4003,
         withHead(59).i32(45, 0).i32(49, 30).u8(53, 3).u8(54, 0x04).i32(55, 1200)},
        {"operate fold", [] { return M::sendGameOperateMsg(kKey, 8, OP_GIVEUP, 999); }, 1, 4003,
         withHead(59).i32(49, 30).u8(53, 8).u8(54, 0x01).i32(55, 0)},
        {"operate call", [] { return M::sendGameOperateMsg(kKey, 0, OP_FOLLOW, 50); }, 1, 4003,
         withHead(59).i32(49, 30).u8(53, 0).u8(54, 0x02)},
        {"operate check", [] { return M::sendGameOperateMsg(kKey, 1, OP_PASS, 0); }, 1, 4003,
         withHead(59).i32(49, 30).u8(53, 1).u8(54, 0x08)},
        {"operate all-in", [] { return M::sendGameOperateMsg(kKey, 2, OP_ALLIN, 7); }, 1, 4003,
         withHead(59).i32(49, 30).u8(53, 2).u8(54, 0x10)},
        {"prop", [] { return M::sendGameDJMsg(kKey, 2, -5, 6, 7); }, 1, 4012,
         withHead(61).i32(45, 2).i32(49, -5).i32(53, 6).i32(57, 7)},
        {"prop change card", [] { return M::sendGameDJHPMsg(kKey, 1); }, 1, 4012,
         withHead(61).i32(45, 1).i32(49, 0).i32(53, 1).i32(57, 0)},
        {"prop see through", [] { return M::sendGameDJTSMsg(kKey, 778899, 0); }, 1, 4012,
         withHead(61).i32(45, 2).i32(49, 778899).i32(53, 0)},
        {"prop divination", [] { return M::sendGameDJZBMsg(kKey); }, 1, 4012, withHead(61).i32(45, 3)},
        {"trust cancel", [] { return M::sendGameTrustCancleMsg(kKey); }, 1, 4008, withHead(46).u8(45, 0)},
        {"chat short", [] { return M::sendGameChatMsg(kKey, "hello"); }, 1, 4020, withHead(109).text(45, "hello")},
        {"chat 63", [] { return M::sendGameChatMsg(kKey, std::string(63, 'a')); }, 1, 4020,
         withHead(109).fill(45, 63, 'a')},
        {"chat 64 fills the field", [] { return M::sendGameChatMsg(kKey, std::string(64, 'b')); }, 1, 4020,
         withHead(109).fill(45, 64, 'b')},
        {"chat 65 is cut", [] { return M::sendGameChatMsg(kKey, std::string(65, 'c')); }, 1, 4020,
         withHead(109).fill(45, 64, 'c')},
        // 62 ASCII bytes then a 3-byte character: it would straddle byte 64.
        {"chat cut at a character", [] { return M::sendGameChatMsg(kKey, std::string(62, 'd') + "\xE4\xBD\xA0"); }, 1,
         4020, withHead(109).fill(45, 62, 'd')},
        {"chat character ends at 64", [] { return M::sendGameChatMsg(kKey, std::string(61, 'e') + "\xE4\xBD\xA0!"); },
         1, 4020, withHead(109).fill(45, 61, 'e').text(106, "\xE4\xBD\xA0")},
        {"voice", [] { return M::sendGameVoiceMsg(kKey, 4242, "QUJD"); }, 1, 4021,
         withHead(54).i32(45, 4242).text(49, "QUJD").u8(53, 0)},
        {"voice empty", [] { return M::sendGameVoiceMsg(kKey, 1, ""); }, 1, 4021, withHead(50).i32(45, 1)},
        {"emoji index", [] { return M::sendGameChatEmojAndMsgIndex(kKey, 52); }, 1, 4009, withHead(49).i32(45, 52)},
        {"quick buy gold", [] { return M::sendQuickBuyGoldMsg(kKey, 5); }, 1, 4040, withHead(46).u8(45, 5)},
        {"change desk", [] { return M::sendChangeDeskMsg(kKey); }, 1, 4060, withHead(45)},
        {"change room", [] { return M::sendChangeRoomMsg(kKey, 20013, 9, 15000); }, 1, 107,
         withHead(57).i32(45, 20013).i32(49, 9).i32(53, 15000)},
        {"room online", [] { return M::sendRoomOnlineUpdateMsg(kKey); }, 1, 106, withHead(45)},
        {"stand up", [] { return M::sendStandUpMsg(kKey); }, 1, 4064, withHead(45)},
        {"sit down", [] { return M::sendSitDownMsg(kKey); }, 1, 4056, withHead(45)},
        {"ready", [] { return M::sendReadyMsg(kKey); }, 1, 4004, withHead(45)},
        {"present", [] { return M::sendPresentMsg(kKey, 1001, 2002, 3, true); }, 1, 4070,
         withHead(58).u8(45, 1).i32(46, 1001).i32(50, 2002).i32(54, 3)},
        {"present no friend", [] { return M::sendPresentMsg(kKey, 1001, 2002, 5, false); }, 1, 4070,
         withHead(58).u8(45, 0).i32(46, 1001).i32(50, 2002).i32(54, 5)},
        {"auto exchange", [] { return M::sendAutoExchangeMsg(kKey, 1, 80000); }, 1, 4085,
         withHead(50).u8(45, 1).i32(46, 80000)},
        {"speaker", [] { return M::sendGameSpeakerMsg(kKey); }, 1, 4080, withHead(45)},
        {"kick", [] { return M::sendKickUserMsg(kKey, 31337); }, 1, 4015, withHead(49).i32(45, 31337)},
        {"bankrupt take", [] { return M::sendReceiveBankrupt(kKey, true); }, 1, 5301, withHead(46).u8(45, 1)},
        {"bankrupt decline", [] { return M::sendReceiveBankrupt(kKey, false); }, 1, 5301, withHead(46).u8(45, 0)},
        {"match promotion", [] { return M::sendMatchJJ(kKey); }, 1, 4010, withHead(45)},
        {"lottery choose", [] { return M::sendCKChoose(kKey); }, 1, 5201, withHead(45)},
        {"friend list", [] { return M::sendGetFriendList(kKey); }, 1, 5350, withHead(45)},
        {"invite friend", [] { return M::sendInviteFriendMsg(kKey, 5151); }, 1, 5400, withHead(49).i32(45, 5151)},
        {"refuse invite", [] { return M::sendRefuseInviteMsg(kKey); }, 1, 5402, withHead(45)},
    };
}

TEST(DravoGameMsgBuilders, EveryRequestMatchesItsLayout) {
    for (const BuilderCase& c : builderCases()) {
        const TableRequest r = c.build();
        EXPECT_TRUE(r.valid()) << c.name;
        EXPECT_EQ(r.type, c.type) << c.name;
        EXPECT_EQ(r.command, c.command) << c.name;
        EXPECT_EQ(r.data, c.expect.bytes()) << c.name;
    }
}

// The four ways into a table, first rule that holds.
struct LoginCase {
    const char* name;
    TableLoginEntry entry;
    uint32_t command;
    int32_t at4, at41, at45;
};

TableLoginEntry entry(bool follow, int32_t gameType, bool room) {
    TableLoginEntry e;
    e.followFriend = follow;
    e.enterGameType = gameType;
    e.entryGameRoom = room;
    e.enterGameId = 20017;
    e.followUserId = 88001;
    e.enteredPlayerNum = 6;
    return e;
}

TEST(DravoGameMsgBuilders, LoginFillRules) {
    // The first row meets all three conditions and still expects the friend's command 3002, which
    // puts that rule ahead of the others. The quick start moves values: no game id at 4, the seat
    // count 6 at 41, and 20017 at 45, where following a friend puts the user id 88001.
    const LoginCase cases[] = {
        {"follow a friend", entry(true, 1, true), 3002, 20017, 0, 88001},
        {"tournament", entry(false, 1, true), 3001, 20017, 0, 0},
        {"chosen room", entry(false, 0, true), 3001, 20017, 0, 0},
        {"quick start", entry(false, 0, false), 3001, 0, 6, 20017},
    };
    for (const LoginCase& c : cases) {
        const TableRequest r = DravoGameMsg::sendLoginMsg(kKey, c.entry);
        // The key field runs from 8 to 40, 33 bytes, so the next word starts unaligned at 41.
        const ByteFixture expect =
            ByteFixture(61).i32(0, 0).i32(4, c.at4).text(8, kKey).i32(41, c.at41).i32(45, c.at45);
        EXPECT_EQ(r.type, 0u) << c.name;
        EXPECT_EQ(r.command, c.command) << c.name;
        EXPECT_EQ(r.data, expect.bytes()) << c.name;
    }
}

TEST(DravoGameMsgBuilders, LongSessionKeyStaysTerminated) {
    const std::string longKey(40, 'k');
    const TableRequest r = DravoGameMsg::sendHeartMsg(longKey);
    // The 40 characters are cut to 32, and byte 32 stays zero to end the text.
    EXPECT_EQ(r.data, ByteFixture(45).fill(0, 32, 'k').bytes());
    const TableRequest login = DravoGameMsg::sendLoginMsg(longKey, entry(false, 0, true));
    // Here the key starts at 8, so its 32 characters end at 39 and byte 40 is the closing zero,
    // just before the word at 41.
    EXPECT_EQ(login.data, ByteFixture(61).i32(4, 20017).fill(8, 32, 'k').bytes());
}

TEST(DravoGameMsgBuilders, BadArgumentsBuildNothing) {
    using M = DravoGameMsg;
    EXPECT_FALSE(M::sendGameOperateMsg(kKey, -1, OP_PASS, 0).valid());
    EXPECT_FALSE(M::sendGameOperateMsg(kKey, 9, OP_PASS, 0).valid());
    // The operation has to be exactly one known bit: none, two together, and 0x20, the bit above
    // all-in's 0x10, are refused.
    EXPECT_FALSE(M::sendGameOperateMsg(kKey, 0, 0, 0).valid());
    EXPECT_FALSE(M::sendGameOperateMsg(kKey, 0, OP_ADD | OP_PASS, 0).valid());
    EXPECT_FALSE(M::sendGameOperateMsg(kKey, 0, 0x20, 0).valid());
    EXPECT_FALSE(M::sendGameOperateMsg(kKey, 0, OP_ADD, -10).valid());
    EXPECT_TRUE(M::sendGameOperateMsg(kKey, 0, OP_ADD, 0).valid());
    // The first argument after the key is accepted from 1 to 3; 0 and 4 lie just outside.
    EXPECT_FALSE(M::sendGameDJMsg(kKey, 0, 0, 0, 0).valid());
    EXPECT_FALSE(M::sendGameDJMsg(kKey, 4, 0, 0, 0).valid());
    EXPECT_TRUE(M::sendGameDJMsg(kKey, 3, 0, 0, 0).valid());
}

TEST(DravoGameMsgBuilders, VoiceFitsTheOutputStream) {
    // The whole frame: 32-byte head, 12-byte body head, data, padding to 8.
    auto frameSize = [](size_t data) { return DravoGameMsg::kFrameHeadSize + (12 + data + 7) / 8 * 8; };
    const std::string largest(DravoGameMsg::kMaxVoiceText, 'v');
    const TableRequest ok = DravoGameMsg::sendGameVoiceMsg(kKey, 9, largest);
    ASSERT_TRUE(ok.valid());
    EXPECT_EQ(ok.data.size(), largest.size() + 50);
    EXPECT_EQ(ok.data.back(), 0);
    EXPECT_LE(frameSize(ok.data.size()), DravoGameMsg::kOutputStreamSize);
    // One byte more would spill into another 8-byte block and exceed the stream, so the limit
    // cannot be raised. Unlike chat, voice text over its limit is refused whole, not cut.
    EXPECT_GT(frameSize(ok.data.size() + 1), DravoGameMsg::kOutputStreamSize);
    EXPECT_FALSE(DravoGameMsg::sendGameVoiceMsg(kKey, 9, largest + "v").valid());
}

TEST(DravoGameMsgBuilders, CutUtf8) {
    EXPECT_EQ(DravoGameMsg::cutUtf8("abc", 3), "abc");
    EXPECT_EQ(DravoGameMsg::cutUtf8("abcd", 3), "abc");
    // The second character takes bytes 1 and 2, so a limit of 2 would split it and it is dropped
    // whole.
    EXPECT_EQ(DravoGameMsg::cutUtf8("a\xC3\xA9", 2), "a");
    EXPECT_EQ(DravoGameMsg::cutUtf8("a\xC3\xA9", 3), "a\xC3\xA9");
    EXPECT_EQ(DravoGameMsg::cutUtf8("\xF0\x9F\x98\x80x", 3), "");
    EXPECT_EQ(DravoGameMsg::cutUtf8("\xF0\x9F\x98\x80x", 4), "\xF0\x9F\x98\x80");
}

// The peer's side: requests read back through their records.
TEST(DravoGameMsgBuilders, RequestRecordsReadBack) {
    const TableRequest login = DravoGameMsg::sendLoginMsg(kKey, entry(false, 0, false));
    MSG_LoginGame l;
    ASSERT_TRUE(MSG_LoginGame::read(login.data.data(), login.data.size(), l));
    // A quick start carries its game id in target, so this field is 0.
    EXPECT_EQ(l.gameId, 0);
    EXPECT_EQ(l.sessionKey, kKey);
    EXPECT_EQ(l.seatCount, 6);
    EXPECT_EQ(l.target, 20017);

    const TableRequest op = DravoGameMsg::sendGameOperateMsg(kKey, 7, OP_ADD, 640);
    MSG_UserOperate o;
    ASSERT_TRUE(MSG_UserOperate::read(op.data.data(), op.data.size(), o));
    EXPECT_EQ(o.head.sessionKey, kKey);
    EXPECT_EQ(o.chair, 7);
    EXPECT_EQ(o.op, OP_ADD);
    EXPECT_EQ(o.amount, 640);
    std::vector<uint8_t> wrongSub = op.data;
    // Byte 49 is the low byte of the sub id 30. The length stays right, so the reader has to
    // refuse by the id alone.
    wrongSub[49] = 31;
    EXPECT_FALSE(MSG_UserOperate::read(wrongSub.data(), wrongSub.size(), o));

    // Every length short of the full login record is refused, from 0 up. The inner limits are the
    // other records' own sizes, 59 for the operate request and 45 for the head, since a cut at or
    // beyond them still holds a whole record.
    for (size_t n = 0; n < 61; ++n) {
        const ExactBytes cut(login.data.data(), n);
        EXPECT_FALSE(MSG_LoginGame::read(cut.data(), n, l)) << n;
        if (n < 59) {
            const ExactBytes cutOp(op.data.data(), n);
            EXPECT_FALSE(MSG_UserOperate::read(cutOp.data(), n, o)) << n;
        }
        if (n < 45) {
            MSG_ReqHead h;
            const ExactBytes cutHead(op.data.data(), n);
            EXPECT_FALSE(MSG_ReqHead::read(cutHead.data(), n, h)) << n;
        }
    }
}

}  // namespace
