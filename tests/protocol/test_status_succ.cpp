/*
 * Checks how the "succ" status of a reply steers the decoding of the rest. A zero lets the reply's
 * own keys in, while another number or an unreadable value leaves them at their start, though
 * "emsg" is still read.
 */
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/GetWheelRunRsp.h"

namespace {

class StatusSuccTest : public LobbyTest {};

// A reply whose status cannot be read as a number is a failure: its own keys stay unread.
TEST_F(StatusSuccTest, UnreadableStatusKeepsTheReplysFieldsAtTheirStart) {
    for (const char* succ : {"true", "null", "\"ok\"", "[]"}) {
        SCOPED_TRACE(succ);
        auto reply = decoded<GetUserInfoRsp>(std::string(R"({"type":"getUserInfoRsp","succ":)") + succ +
                                             R"(,"emsg":"no","nickname":"n","gold":"77"})");
        EXPECT_EQ(reply->getSucc(), StatusRspMsg::kSuccUnreadable);
        EXPECT_EQ(reply->getEmsg(), "no");
        EXPECT_EQ(reply->getNickName(), "");
        EXPECT_EQ(reply->getGold(), 0);
    }
}

TEST_F(StatusSuccTest, NumericStringStatusReadsAsItsNumber) {
    // The gold is 2^53 + 1, which a double cannot hold: read through one, it would come out as
    // 9007199254740992.
    auto ok = decoded<GetWheelRunRsp>(R"({"type":"LotteryRunRsp","succ":"0","gold":"9007199254740993","gidx":4})");
    EXPECT_EQ(ok->getSucc(), 0);
    EXPECT_EQ(ok->getGold(), 9007199254740993LL);
    EXPECT_EQ(ok->getendIndex(), 4);
    auto failed = decoded<GetWheelRunRsp>(R"({"type":"LotteryRunRsp","succ":"2","emsg":"busy","gidx":4})");
    EXPECT_EQ(failed->getSucc(), 2);
    EXPECT_EQ(failed->getEmsg(), "busy");
    EXPECT_EQ(failed->getendIndex(), 0);
}

}  // namespace
