// The lobby server's check of each request: the session issued first, the paging keys, the
// type, then the request's own keys in order and of their JSON type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peer/lobby/LobbyRequests.h"

namespace {

using peer::LobbyRequests;
using Fault = LobbyRequests::Fault;

const char kSid[] = "0123456789abcdef0123456789abcdef";
// Read as a signed 32-bit number it would be -1294967295, so a check that narrows the id would
// refuse the right user.
constexpr uint32_t kUid = 3000000001u;  // above the signed 32-bit range

// Opens the object with the issued sid and closes it after rest, so rest is a list of keys without
// a leading comma or a brace.
std::string In(const std::string& rest) { return std::string(R"({"sid":")") + kSid + "\"," + rest + "}"; }

// One request text with the fault Check has to report. The fault picks the kind of refusal, and
// says pins down the reason, so a text refused for some other cause does not pass.
struct CheckCase {
    const char* name;
    std::string text;
    Fault fault;
    const char* says;  // part of the problem text
};

// A sid that is wrong, absent or not the first key is a kSession fault, and so is another user's
// id; a uid of the wrong JSON type is kLayout. Optional keys may be left out but keep their place:
// in "optional out of order" sign has been taken, so nickname can no longer come, and the check
// names faceid as the key it wanted.
std::vector<CheckCase> Cases() {
    return {
        {"session start", In(R"("type":"initSessionReq","versionCode":7,"uid":3000000001,"channel":"9game")"),
         Fault::kNone, ""},
        {"empty session", R"({"sid":"","type":"initSessionReq","versionCode":7,"uid":0,"channel":"9game"})",
         Fault::kSession, "not the session"},
        {"sid not first", std::string(R"({"type":"getQuitMsgReq","sid":")") + kSid + R"(","uid":3000000001})",
         Fault::kSession, "first key"},
        {"no sid", R"({"type":"getQuitMsgReq","uid":3000000001})", Fault::kSession, "first key"},
        {"another user", In(R"("type":"getEventNotifyReq","uid":42)"), Fault::kSession, "not the user's id"},
        {"uid as text", In(R"("type":"returnToTheLobbyReq","uid":"3000000001")"), Fault::kLayout, "whole number"},
        {"paged", In(R"("pageSize":0,"pageNo":0,"type":"getTopListReq","topId":3)"), Fault::kNone, ""},
        {"paging missing", In(R"("type":"getTopListReq","topId":3)"), Fault::kLayout, "pageSize"},
        {"paging swapped", In(R"("pageNo":0,"pageSize":0,"type":"getTopListReq","topId":3)"), Fault::kLayout,
         "pageSize"},
        {"own keys swapped", In(R"("type":"sendUserMessageReq","content":"hi","friendUserId":9)"), Fault::kLayout,
         "friendUserId"},
        {"key missing", In(R"("type":"buyCommodityReq")"), Fault::kLayout, "packId"},
        {"key added", In(R"("type":"SlotsEndReq","wager":1)"), Fault::kLayout, "unexpected key"},
        {"number as text", In(R"("type":"SlotsStartReq","wager":"500")"), Fault::kLayout, "whole number"},
        {"text as number", In(R"("type":"SendSpeakerMessageReq","content":5,"paid":0)"), Fault::kLayout, "string"},
        {"optional texts left out", In(R"("type":"modifyProfileReq","gender":0,"sign":"new","faceid":2)"), Fault::kNone,
         ""},
        {"optional out of order", In(R"("type":"modifyProfileReq","gender":0,"sign":"a","nickname":"b","faceid":2)"),
         Fault::kLayout, "faceid"},
        {"unknown type", In(R"("type":"fooReq")"), Fault::kLayout, "no such request"},
        {"not JSON", "{'type':'x'}", Fault::kLayout, "not a JSON object"},
        {"a gift to someone", In(R"("type":"sendOrAcceptReq","friendId":603)"), Fault::kNone, ""},
        {"a gift to no one", In(R"("type":"sendOrAcceptReq","friendId":0)"), Fault::kLayout, "no one's id"},
        {"type after own key", In(R"("packId":4,"type":"buyGoldPackageReq")"), Fault::kLayout, "\"type\""},
    };
}

TEST(LobbyRequestsTest, ChecksTheSessionThenTheLayout) {
    for (const CheckCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const LobbyRequests::Verdict v = LobbyRequests::Check(c.text, kSid, kUid);
        EXPECT_EQ(v.fault, c.fault) << v.problem;
        // The problem text has to contain the expected words anywhere; its full wording is left
        // open.
        EXPECT_NE(v.problem.find(c.says), std::string::npos) << v.problem;
    }
}

// Before a session was issued both ways in refuse with kSession, the normal request and the
// heartbeat.
TEST(LobbyRequestsTest, NothingPassesBeforeASessionWasIssued) {
    const LobbyRequests::Verdict v = LobbyRequests::Check(In(R"("type":"SlotsEndReq")"), "", 0);
    EXPECT_EQ(v.fault, Fault::kSession);
    EXPECT_EQ(LobbyRequests::CheckHeartbeat("{'type':'Heartbeat','sid':''}", "").fault, Fault::kSession);
}

TEST(LobbyRequestsTest, TheHeartbeatCarriesTheSession) {
    // The heartbeat is written with single quotes, which Check refuses as not a JSON object. It
    // therefore has to be told apart with IsHeartbeat first and then go to CheckHeartbeat.
    const std::string good = std::string("{'type':'Heartbeat','sid':'") + kSid + "'}";
    EXPECT_TRUE(LobbyRequests::IsHeartbeat(good));
    EXPECT_TRUE(LobbyRequests::CheckHeartbeat(good, kSid).ok());
    // The form is right and the sid is another one, so the fault is kSession and not kLayout.
    EXPECT_EQ(LobbyRequests::CheckHeartbeat("{'type':'Heartbeat','sid':'other'}", kSid).fault, Fault::kSession);
}

}  // namespace
