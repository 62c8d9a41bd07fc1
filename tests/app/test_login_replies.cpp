/*
 * Feeds server replies straight into LoginLogic::applyReply, without a connection, and reads the
 * outcome from the singletons and the log of Java calls. Replies are built at literal offsets with
 * Rec and go through the fixture's apply. Login status -1 means still waiting and 0 signed in,
 * while 1 to 4 stand for forced update, reply 1103, barred and stopped. State lives in singletons,
 * so loops that need a clean start rebuild the fixture, or at least LoginLogic, between cases.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/LoginLogic.h"
#include "state/LoginReplyBlock.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A reply record of n bytes, written at the offsets of its layout.
struct Rec {
    Bytes b;
    // The size is fixed here and the setters never grow the buffer, so each offset plus its width
    // must stay within n.
    explicit Rec(size_t n) : b(n, 0) {}
    Rec& u8(size_t off, uint8_t v) {
        b[off] = v;
        return *this;
    }
    // Lowest byte first, as in the login record; the unsigned cast keeps negative values well
    // defined under the shift.
    Rec& i32(size_t off, int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        return *this;
    }
    Rec& i64(size_t off, int64_t v) {
        for (int i = 0; i < 8; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
        return *this;
    }
    // Copies the characters only. A text that fills its field therefore has no terminator, and a
    // shorter one is ended by the zero fill.
    Rec& text(size_t off, const std::string& s) {
        std::memcpy(b.data() + off, s.data(), s.size());
        return *this;
    }
};

// One 304-byte room record with its JSON text from offset 48. Kind 0 ends up among the normal
// rooms and kind 1 among the match rooms. A reply is these records back to back with no header, so
// two rooms make 608 bytes.
Bytes room(int32_t kind, int32_t level, int32_t gameId, const std::string& json) {
    return Rec(304).i32(0, kind).i32(4, level).i32(8, gameId).i32(12, 4).text(16, "Room").text(48, json).b;
}

// The fields are packed without alignment, such as the 64-bit gold at 53. Its value 1234567890123
// does not fit in 32 bits, so a truncated read would show up.
Bytes userRecord() {
    return Rec(75)
        .i32(0, 4242)
        .text(4, "Alice")
        .u8(36, 2)
        .i32(37, 5)
        .i32(49, 77)
        .i64(53, 1234567890123LL)
        .i32(61, 321)
        .u8(73, 1)
        .u8(74, 1)
        .b;
}

// Exactly 32 characters: in the 37-byte session reply it fills bytes 4 to 35 and leaves byte 36 as
// the zero terminator.
const char kKey[] = "0123456789abcdef0123456789ABCDEF";

struct LoginReplyTest : AppTest {
    LoginLogic* logic() { return LoginLogic::getInstance(); }
    UserData* user() { return UserData::getInstance(); }
    // Hands the reply over in a buffer of exactly its size, so that a read past it shows.
    void apply(unsigned cmd, const Bytes& data, size_t length) {
        // length must not exceed data.size(). An empty reply is passed as a null pointer with size
        // 0, so applyReply has to cope with both.
        std::vector<char> exact(data.begin(), data.begin() + static_cast<long>(length));
        logic()->applyReply(cmd, exact.empty() ? nullptr : exact.data(), exact.size());
    }
};

// Runs each reply twice, whole and without its last byte. Where the texts leave that byte zero,
// nothing visible changes; the user, rooms and session replies lose something, and their checks
// branch on the shortened flag.
TEST_F(LoginReplyTest, EveryReplyAtFullSizeAndOneByteShort) {
    struct Case {
        const char* name;
        unsigned cmd;
        Bytes data;
        int status;
        // Expected status when one byte is missing. It differs from status only for the session
        // reply, which then leaves the login waiting at -1.
        int shortStatus;
        std::function<void(LoginReplyTest&, bool shortened)> check;
    };
    const std::vector<Case> cases = {
        {"stopped", 1100, Rec(128).text(0, "Closed for maintenance").b, 4, 4,
         [](LoginReplyTest& t, bool) { EXPECT_EQ(t.user()->getLoginStopMsg(), "Closed for maintenance"); }},
        {"forced update", 1101,
         Rec(531).u8(0, 2).text(1, "2.0.0").text(17, "Many new tables").text(272, "http://example.invalid/a.apk").b, 1,
         1,
         [](LoginReplyTest& t, bool) {
             EXPECT_EQ(t.user()->getGameUpdateFlag(), 2);
             EXPECT_EQ(t.user()->getNewVersion(), "2.0.0");
             EXPECT_EQ(t.user()->getNewVerDesp(), "Many new tables");
             EXPECT_EQ(t.user()->getNewVerUrl(), "http://example.invalid/a.apk");
         }},
        {"user", 1102, userRecord(), -1, -1,
         [](LoginReplyTest& t, bool shortened) {
             UserData* u = t.user();
             EXPECT_EQ(u->getId(), 4242u);
             EXPECT_EQ(u->getNickname(), "Alice");
             EXPECT_EQ(u->getGender(), 2);
             EXPECT_EQ(u->getSysFaceID(), 5);
             EXPECT_EQ(u->getGem(), 77);
             EXPECT_EQ(u->getGold(), 1234567890123LL);
             EXPECT_EQ(u->getGameCount(), 321);
             EXPECT_TRUE(u->getNewHandTeachOver());
             // The last byte is the registered flag: lost with it.
             EXPECT_EQ(u->getbyRegisterUser(), shortened ? 0 : 1);
         }},
        {"1103", 1103, Rec(4).i32(0, 1).b, 2, 2, [](LoginReplyTest&, bool) {}},
        {"rooms", 1104,
         [] {
             // Whole, this is 2 x 304 = 608 bytes. At 607 the first record is still complete and
             // must be kept.
             Bytes b = room(0, 1, 101, "{\"people\":6,\"eg\":100}");
             Bytes m = room(1, 1, 30, "{\"apply\":500}");
             b.insert(b.end(), m.begin(), m.end());
             return b;
         }(),
         -1, -1,
         [](LoginReplyTest&, bool shortened) {
             GameData* g = GameData::getInstance();
             EXPECT_NE(g->getNormalRoomInfoByGameId(101), nullptr);
             EXPECT_EQ(g->getNormalRoomNum(0, 0), 1);
             // The cut second record is dropped whole.
             EXPECT_EQ(g->getMatchRoomInfo().size(), shortened ? 0u : 1u);
         }},
        // One byte short is no session at all.
        {"session", 1105, Rec(37).i32(0, 4242).text(4, kKey).b, 0, -1,
         [](LoginReplyTest& t, bool shortened) {
             EXPECT_EQ(t.user()->getSession(), shortened ? "" : kKey);
             // The stored user id stays 0 as well, so a refused session leaves no trace in the
             // settings.
             EXPECT_EQ(Settings::getInstance()->getUserId(), shortened ? 0 : 4242);
             EXPECT_EQ(GameData::getInstance()->getLoginReplyBlock().getSessionKey(), shortened ? "" : kKey);
             EXPECT_EQ(platform::JavaSide::instance().log().count("registerLocalNotifications"), shortened ? 0u : 1u);
         }},
        {"barred", 1106, Rec(128).text(0, "Your account is barred").b, 3, 3,
         [](LoginReplyTest& t, bool) { EXPECT_EQ(t.user()->getLoginProhibitMsg(), "Your account is barred"); }},
        {"running tournament", 1109, Rec(44).i32(4, 31).b, -1, -1,
         [](LoginReplyTest& t, bool) { EXPECT_EQ(t.logic()->getMatchGameId(), 31); }},
    };
    for (const Case& c : cases) {
        for (bool shortened : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (shortened ? " one byte short" : " full"));
            // Rebuilds the fixture by hand so that nothing from the previous case remains in the
            // singletons. The first pass undoes the SetUp that the framework ran, and the
            // framework's own TearDown closes the last one.
            TearDown();
            SetUp();
            apply(c.cmd, c.data, c.data.size() - (shortened ? 1 : 0));
            EXPECT_EQ(logic()->getLoginStatus(), shortened ? c.shortStatus : c.status);
            c.check(*this, shortened);
        }
    }
}

// The texts must be taken by field length, since no zero ends them.
TEST_F(LoginReplyTest, FullTextsWithoutTerminatorStayInTheirPlace) {
    apply(1100, Bytes(128, 'x'), 128);
    EXPECT_EQ(user()->getLoginStopMsg(), std::string(128, 'x'));
    // More than the record: cut to it; the neighbour place (1101 at 372) stays zero.
    apply(1100, Bytes(600, 'y'), 600);
    EXPECT_EQ(user()->getLoginStopMsg(), std::string(128, 'y'));
    EXPECT_EQ(GameData::getInstance()->getLoginReplyBlock().data()[LoginReplyBlock::kUpdateOffset], 0);
    // Here the id bytes and the terminator position hold 'k' too. The session must still stop at
    // 32 characters and not take in byte 36.
    apply(1105, Bytes(37, 'k'), 37);
    EXPECT_EQ(user()->getSession(), std::string(32, 'k'));
}

// Replies 1107, 1108 and the unknown 999 leave the status as it was, and so does a user reply with
// no bytes, which also sets no id.
TEST_F(LoginReplyTest, EmptyAndUnknownRepliesAreHarmless) {
    apply(1102, {}, 0);
    EXPECT_EQ(user()->getId(), 0u);
    EXPECT_EQ(logic()->getLoginStatus(), -1);
    apply(1107, Rec(10).b, 10);
    apply(1108, Rec(10).b, 10);
    apply(999, Rec(10).b, 10);
    EXPECT_EQ(logic()->getLoginStatus(), -1);
}

// A session reply signs in only when it is whole and carries a key; anything
// else leaves the status waiting, so the retry of the 20 s notice is offered.
TEST_F(LoginReplyTest, SessionReplySignsInOnlyWhenWholeWithAKey) {
    struct Case {
        const char* name;
        Bytes data;
        int status;
        std::string session;
    };
    // Cutting this to 36 bytes still leaves the entire key in place, and it is refused all the
    // same: the size decides, not the key alone. At 38 bytes it is accepted, so the rule is at
    // least 37.
    const Bytes whole = Rec(37).i32(0, 4242).text(4, kKey).b;
    const std::vector<Case> cases = {
        {"0 bytes", {}, -1, ""},
        {"36 bytes", Bytes(whole.begin(), whole.begin() + 36), -1, ""},
        {"37 bytes", whole, 0, kKey},
        {"37 bytes, empty key", Rec(37).i32(0, 4242).b, -1, ""},
        {"38 bytes", Rec(38).i32(0, 4242).text(4, kKey).b, 0, kKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        apply(1105, c.data, c.data.size());
        EXPECT_EQ(logic()->getLoginStatus(), c.status);
        EXPECT_EQ(user()->getSession(), c.session);
        EXPECT_EQ(GameData::getInstance()->getLoginReplyBlock().getSessionKey(), c.session);
        // User id and notification registration go together with the sign-in: 4242 and one call on
        // success, 0 and no call otherwise.
        EXPECT_EQ(Settings::getInstance()->getUserId(), c.status == 0 ? 4242 : 0);
        EXPECT_EQ(platform::JavaSide::instance().log().count("registerLocalNotifications"), c.status == 0 ? 1u : 0u);
    }
}

// With no rooms to count, both people types must read as closed. That result has to be computed
// for an empty reply too.
TEST_F(LoginReplyTest, RoomsReplyWithNoRoomsStillRunsTheStatistic) {
    apply(1104, {}, 0);
    GameData* g = GameData::getInstance();
    EXPECT_TRUE(g->getNormalRoomMap().empty());
    EXPECT_TRUE(g->isPeopeTypeClose(0));
    EXPECT_TRUE(g->isPeopeTypeClose(1));
    EXPECT_EQ(logic()->getLoginStatus(), -1);
}

// Kind 1 only sets the flag and the status stays -1, whereas kind 2 in the table above ends with
// status 1.
TEST_F(LoginReplyTest, OptionalUpdateLeavesTheLoginGoing) {
    apply(1101, Rec(531).u8(0, 1).text(1, "1.1.0").text(272, "http://example.invalid/b.apk").b, 531);
    EXPECT_EQ(user()->getGameUpdateFlag(), 1);
    EXPECT_EQ(logic()->getLoginStatus(), -1);
    // A later reply of kind 0 does not clear the flag set by the earlier one.
    apply(1101, Rec(531).u8(0, 0).b, 531);
    EXPECT_EQ(user()->getGameUpdateFlag(), 1);  // kind 0: nothing more
    // The address is never opened by native code.
    const platform::CallLog& log = platform::JavaSide::instance().log();
    EXPECT_EQ(log.count("startUpdate"), 0u);
    EXPECT_EQ(log.count("openWebView"), 0u);
}

// A forced update, a bar or a stop stands when the server signs the user in after it.
TEST_F(LoginReplyTest, ASessionAfterAStoppingReplyDoesNotSignIn) {
    struct Case {
        unsigned cmd;
        Bytes data;
        int status;
    };
    const std::vector<Case> cases = {
        {1101, Rec(531).u8(0, 2).text(1, "9.0").text(17, "Please update").b, 1},
        {1106, Rec(128).text(0, "Barred").b, 3},
        {1100, Rec(128).text(0, "Back at noon").b, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        // Dropping LoginLogic alone brings the status back to waiting; user and game data carry
        // over from one case to the next.
        LoginLogic::desInstance();
        apply(c.cmd, c.data, c.data.size());
        ASSERT_EQ(logic()->getLoginStatus(), c.status);
        apply(1102, userRecord(), 75);
        apply(1104, room(0, 1, 101, "{\"people\":6}"), 304);
        apply(1105, Rec(37).i32(0, 4242).text(4, kKey).b, 37);
        // The session key is stored, but the status of the stopping reply wins. Code that wants to
        // know whether the user is in must look at the status, not at the session.
        EXPECT_EQ(logic()->getLoginStatus(), c.status);
        EXPECT_EQ(user()->getSession(), kKey);
    }
}

// The id from the reply goes into the settings only when none is stored: 0 becomes 4242 in the
// tests above, 777 stays.
TEST_F(LoginReplyTest, SessionReplyKeepsAStoredUserId) {
    Settings::getInstance()->setUserId(777);
    apply(1105, Rec(37).i32(0, 4242).text(4, kKey).b, 37);
    EXPECT_EQ(Settings::getInstance()->getUserId(), 777);
    EXPECT_EQ(user()->getSession(), kKey);
    EXPECT_EQ(logic()->getLoginStatus(), 0);
}

TEST_F(LoginReplyTest, ANewLoginDropsTheRepliesOfTheLastOne) {
    apply(1109, Rec(44).i32(4, 31).b, 44);
    apply(1104, room(1, 1, 30, "{\"apply\":500}"), 304);
    // Set by hand so that the reset to -1 in beginLogin can be seen; the two replies before it
    // leave the status at -1 anyway.
    logic()->setLoginStatus(0);
    logic()->beginLogin();  // no connection: nothing goes out, the state is reset
    EXPECT_EQ(logic()->getLoginStatus(), -1);
    EXPECT_EQ(logic()->getMatchGameId(), 0);
    EXPECT_TRUE(GameData::getInstance()->getMatchRoomInfo().empty());
    // Until a user reply arrives, the nickname is the device name, or a fixed word when the device
    // name is empty. That word is compared letter for letter, so its spelling here must match the
    // code.
    EXPECT_EQ(user()->getNickname(), platform::JavaSide::instance().activity().script().deviceName);
    platform::JavaSide::instance().activity().script().deviceName = "";
    logic()->beginLogin();
    EXPECT_EQ(user()->getNickname(), "androidMechine");
}

// Registering twice must leave one callback per command, otherwise each reply would be handled
// twice.
TEST_F(LoginReplyTest, RegistersForTheLoginRepliesOnly) {
    logic()->regMsgCallBack();
    logic()->regMsgCallBack();
    MsgControl* control = MsgControl::getInstance();
    for (int cmd : {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1109}) EXPECT_EQ(control->callbackCount(cmd), 1u) << cmd;
    EXPECT_EQ(control->callbackCount(1107), 0u);
    EXPECT_EQ(control->callbackCount(1108), 0u);
    logic()->unRegMsgCallBack();
    EXPECT_EQ(control->callbackCount(1105), 0u);
    // Going away leaves no registration behind.
    logic()->regMsgCallBack();
    LoginLogic::desInstance();
    EXPECT_EQ(control->callbackCount(1105), 0u);
}

}  // namespace
