/*
 * Checks the 363-byte login record at fixed offsets. A sample is serialized with toBytes and
 * compared with a record written by hand, then over-long texts show where each field cuts them.
 * The last part fills the DravoConfig and UserData singletons and lets
 * LoginLogic::buildLoginRecord produce the same layout from them. The offsets are literals
 * throughout, so a change of layout has to be repeated here.
 */
#include <cstring>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/LoginLogic.h"
#include "app/LoginRecord.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The record as the layout table gives it, written byte by byte.
struct Golden {
    // Zero fill makes every byte that no setter writes an expected zero, including terminators and
    // gaps.
    Bytes b = Bytes(363, 0);
    // Lowest byte first: 0x01020304 at 57 becomes 04 03 02 01. Going through uint32_t keeps the
    // shift well defined for negative values.
    Golden& i32(size_t off, int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        return *this;
    }
    // Copies no terminator and checks no bounds; the zero fill ends the text.
    Golden& text(size_t off, const char* s) {
        std::memcpy(b.data() + off, s, std::strlen(s));
        return *this;
    }
};

// Stops at the first zero or at size, so an unterminated field does not run into its neighbour.
std::string field(const Bytes& b, size_t off, size_t size) {
    size_t n = 0;
    while (n < size && b[off + n]) ++n;
    return std::string(reinterpret_cast<const char*>(b.data() + off), n);
}

LoginRecord sample() {
    LoginRecord r;
    r.platformId = 7;
    r.projectId = 0x01020304;
    r.versionName = "2.1.5";
    r.sdkUserId = 100001;
    r.sdkUserName = "dravo_player";
    r.displayName = "Nick";
    r.sdkTimestamp = "1700000000";
    r.sdkSign = "0123456789abcdef";
    r.deviceId = "device-42";
    r.loginType = 1;
    return r;
}

// Bytes 8 to 52 and 359 to 362 are set by nobody, so they must come out zero. The display name is
// expected twice, at 113 and 289.
TEST(LoginRecordTest, MatchesTheLayoutByteForByte) {
    Golden g;
    g.i32(0, 0).i32(4, 1);
    g.i32(53, 7).i32(57, 0x01020304);
    g.text(61, "2.1.5");
    g.i32(77, 100001);
    g.text(81, "dravo_player");
    g.text(113, "Nick");
    g.text(145, "1700000000");
    g.text(161, "0123456789abcdef");
    g.text(225, "device-42");
    g.text(289, "Nick");
    g.i32(355, 1);
    const Bytes got = sample().toBytes();
    // Must be fatal: the loop indexes the golden bytes by the size of the result.
    ASSERT_EQ(got.size(), 363u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], g.b[i]) << "byte " << i;
}

TEST(LoginRecordTest, NamesAreCutToThirtyCharactersInBothFields) {
    struct Case {
        size_t length;
        size_t sent;
    };
    // The cases sit on both sides of the limit: 29 and 30 pass whole, 31 and 40 come out as 30,
    // which leaves two zero bytes in a 32-byte field.
    for (const Case c : {Case{29, 29}, Case{30, 30}, Case{31, 30}, Case{40, 30}}) {
        LoginRecord r = sample();
        r.displayName = std::string(c.length, 'n');
        r.sdkUserName = std::string(c.length, 'u');
        const Bytes b = r.toBytes();
        ASSERT_EQ(b.size(), 363u);
        EXPECT_EQ(field(b, 113, 32), std::string(c.sent, 'n')) << c.length;
        EXPECT_EQ(field(b, 289, 32), std::string(c.sent, 'n')) << c.length;
        EXPECT_EQ(field(b, 81, 32), std::string(c.sent, 'u')) << c.length;
        // Zero-terminated, and the field's tail stays zero.
        for (size_t i = c.sent; i < 32; ++i) {
            EXPECT_EQ(b[113 + i], 0) << c.length;
            EXPECT_EQ(b[289 + i], 0) << c.length;
        }
    }
}

// The limit is again two below the field size: 14 of 16 and 62 of 64.
TEST(LoginRecordTest, LongTextsStayInsideTheirFields) {
    LoginRecord r = sample();
    r.versionName = std::string(40, 'v');
    r.sdkTimestamp = std::string(40, 't');
    r.sdkSign = std::string(100, 's');
    r.deviceId = std::string(100, 'd');
    const Bytes b = r.toBytes();
    EXPECT_EQ(field(b, 61, 16), std::string(14, 'v'));
    EXPECT_EQ(field(b, 145, 16), std::string(14, 't'));
    EXPECT_EQ(field(b, 161, 64), std::string(62, 's'));
    EXPECT_EQ(field(b, 225, 64), std::string(62, 'd'));
    // 100001 is 0x186A1, stored lowest byte first, directly after the version field at 61 to 76.
    EXPECT_EQ(b[77], 0xA1);  // the SDK user id after the version is untouched
}

TEST(LoginRecordTest, ACutNeverSplitsAUtf8Character) {
    // 29 ASCII characters and a two-byte character: only the ASCII part fits in 30.
    const std::string name = std::string(29, 'a') + "\xC3\xA9";
    EXPECT_EQ(LoginRecord::cut(name, 30), std::string(29, 'a'));
    EXPECT_EQ(LoginRecord::cut("abc", 30), "abc");
    // The explicit length 5 keeps the embedded zero in the string; the cut ends there.
    EXPECT_EQ(LoginRecord::cut(std::string("ab\0cd", 5), 30), "ab");
}

// The marker may stand anywhere in the name, but its closing underscore is required.
TEST(LoginRecordTest, TheSocialNetworkMarkerMakesLoginTypeOne) {
    EXPECT_EQ(LoginLogic::loginTypeOf("FACEBOOK53FEFED8_1234567"), 1);
    EXPECT_EQ(LoginLogic::loginTypeOf("x_FACEBOOK53FEFED8_"), 1);
    EXPECT_EQ(LoginLogic::loginTypeOf("dravo_player"), 0);
    EXPECT_EQ(LoginLogic::loginTypeOf("FACEBOOK53FEFED8"), 0);
    EXPECT_EQ(LoginLogic::loginTypeOf(""), 0);
}

// The record of the signed-in state: the social name stands for the nickname at login type 1.
struct LoginRecordStateTest : AppTest {
    // Nickname and social name differ, so a test can tell which one was sent.
    void SetUp() override {
        AppTest::SetUp();
        DravoConfig* c = DravoConfig::getInstance();
        c->setPlatformId(3);
        c->setProjectId(9);
        c->setVersionName("1.0.0");
        UserData* u = UserData::getInstance();
        u->setSdkUserId(55);
        u->setSdkUserName("FACEBOOK53FEFED8_55");
        u->setNickname("dravo-host");
        u->setFBName("Dravo Player");
        u->setSdkTimestamp("1700000000");
        u->setSdkSign("sig");
    }
};

TEST_F(LoginRecordStateTest, SocialLoginSendsTheSocialName) {
    UserData::getInstance()->setLoginType(1);
    Bytes b = LoginLogic::buildLoginRecord();
    ASSERT_EQ(b.size(), 363u);
    EXPECT_EQ(field(b, 113, 32), "Dravo Player");
    EXPECT_EQ(field(b, 289, 32), "Dravo Player");
    EXPECT_EQ(b[355], 1);
    EXPECT_EQ(field(b, 225, 64), platform::JavaSide::instance().activity().script().deviceId);
    EXPECT_EQ(b[53], 3);
    EXPECT_EQ(b[57], 9);
    EXPECT_EQ(b[77], 55);

    // The SDK user name still carries the marker here, yet type 0 is sent: the record follows the
    // stored login type and does not derive it from the name.
    UserData::getInstance()->setLoginType(0);
    b = LoginLogic::buildLoginRecord();
    EXPECT_EQ(field(b, 113, 32), "dravo-host");
    EXPECT_EQ(field(b, 289, 32), "dravo-host");
    EXPECT_EQ(b[355], 0);
}

}  // namespace
