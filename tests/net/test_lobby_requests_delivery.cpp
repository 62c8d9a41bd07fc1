// Lobby requests against the peer: replies reach the screen's callback once,
// decoded by the screen into its record; requests wait for the connection.
#include "test_lobby_requests_fixture.h"

#include <atomic>

#include "protocol/GetQuitMsgRsp.h"
#include "protocol/GetUserInfoRsp.h"

using namespace conntest;
using namespace lobbyreq;

namespace {

// A screen that decodes its reply as the lobby screens do.
class UserInfoScreen : public lm::Node {
public:
    // The text is parsed by its length, so nothing here relies on a closing NUL. The cJSON tree is
    // freed before a test looks at the record, so decode has to copy whatever it keeps.
    void onUserInfo(lm::Object* o) {
        CCProtocol* p = static_cast<CCProtocol*>(o);
        cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
        auto reply = std::make_unique<GetUserInfoRsp>();
        reply->decode(root);
        cJSON_Delete(root);
        replies.push_back(std::move(reply));
    }
    std::vector<std::unique_ptr<GetUserInfoRsp>> replies;
};

const SEL_ProtocolHandler kOnUserInfo = protocol_selector(UserInfoScreen::onUserInfo);

// The peer answers each user-info request with a reply numbered by its arrival.
class LobbyRequestDelivery : public LobbyRequestTest {
protected:
    void Script(peer::LobbyPeer& peer) override {
        peer.On("getUserInfoReq", [this](const std::string&) {
            int n = ++answered;
            // Gold travels as a string because cJSON stores numbers as doubles, and
            // 9007199254740993 (2^53 + 1) would come back as 9007199254740992.
            return std::vector<std::string>{R"({"type":"getUserInfoRsp","succ":0,"userId":)" + std::to_string(n) +
                                            R"(,"nickname":"Ann","gold":"9007199254740993","gifts":{"2":4}})"};
        });
        peer.On("getQuitMsgReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"getQuitMsgRsp","succ":"1","emsg":"later","msg1":"bye"})"};
        });
    }
    void TearDown() override {
        // The registration refers to a member of this test object, while control comes from
        // getInstance and can outlive it, so the screen is taken out before it is destroyed.
        control->unregCallbackForTarget(&screen);
        LobbyRequestTest::TearDown();
    }
    // The condition ticks before it looks, since replies are handed out while ticking. It is met
    // by count or more, so a test that needs an exact number checks the size again.
    bool TickUntilReplies(size_t count) {
        return WaitFor([&] {
            Tick();
            return screen.replies.size() >= count;
        });
    }

    // The peer's handler counts through the captured this; the base TearDown stops the peer while
    // this member still exists.
    std::atomic<int> answered{0};
    UserInfoScreen screen;
};

TEST_F(LobbyRequestDelivery, ReplyReachesTheCallbackAsADecodedRecord) {
    control->getUserInfo(77, &screen, kOnUserInfo);
    ASSERT_TRUE(TickUntilReplies(1));
    const GetUserInfoRsp& reply = *screen.replies[0];
    EXPECT_EQ(reply.getSucc(), 0);
    EXPECT_EQ(reply.getUserId(), 1);
    EXPECT_EQ(reply.getNickName(), "Ann");
    EXPECT_EQ(reply.getGoldString(), "9007199254740993");
    EXPECT_EQ(reply.getGold(), 9007199254740993LL);  // past 2^53, kept exactly
    // The gift sent under key "2" is read back at index 1.
    EXPECT_EQ(reply.getGiftCount(1), 4);
}

TEST_F(LobbyRequestDelivery, FailureWithATextStatusIsAFailure) {
    control->getQuitMsg(&recorder, onMessage);
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(recorder.got[0].key, "getQuitMsgRsp");
    cJSON* root = cJSON_Parse(recorder.got[0].data.c_str());
    GetQuitMsgRsp reply;
    reply.decode(root);
    cJSON_Delete(root);
    // The status arrived as the string "1" and has to read as the number 1; taken for 0 it would
    // pass as a success, as in the test above.
    EXPECT_EQ(reply.getSucc(), 1);
    EXPECT_EQ(reply.getEmsg(), "later");
    EXPECT_EQ(reply.getMsg1(), "");  // a failed reply's own keys are not read
}

TEST_F(LobbyRequestDelivery, RequestSentTwiceBeforeItsReplyIsDeliveredOncePerReply) {
    control->getUserInfo(77, &screen, kOnUserInfo);
    control->getUserInfo(77, &screen, kOnUserInfo);
    // The same target and selector under the same reply type make one registration. It also
    // outlasts the first reply, or the second would not be delivered below.
    EXPECT_EQ(control->callbackCount("getUserInfoRsp"), 1u);
    ASSERT_TRUE(TickUntilReplies(2));
    Tick(10);  // room for any extra hand-out
    ASSERT_EQ(screen.replies.size(), 2u) << "each of the two replies once, not once per request";
    EXPECT_EQ(screen.replies[0]->getUserId(), 1);
    EXPECT_EQ(screen.replies[1]->getUserId(), 2);
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(LobbyRequestDelivery, CancelledCallbackHearsNothing) {
    control->getUserInfo(77, &screen, kOnUserInfo);
    control->getQuitMsg(&recorder, onMessage);
    control->cancelGetUserInfo(&screen, kOnUserInfo);
    ASSERT_TRUE(TickUntil(1));  // the later reply came, so the first had its turn
    Tick(5);
    EXPECT_TRUE(screen.replies.empty());
    // Cancelling removes the callback only: the request had been made, and the peer still answered
    // it.
    EXPECT_EQ(answered.load(), 1);
}

TEST_F(LobbyRequestDelivery, RequestWhileTheLobbyIsDownGoesOutAfterReconnect) {
    control->getQuitMsg(&recorder, onMessage);
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(lobby.Connections(), 1u);

    sw->lobClose();
    // Waits for the closed state, so that the state checked after the request below can only come
    // from a new connect.
    ASSERT_TRUE(WaitFor([&] { return sw->getLobConnect() == SocketWrapper::kLobNone; }));
    control->getUserInfo(77, &screen, kOnUserInfo);
    EXPECT_EQ(sw->queuedLobbyTexts(), 1u) << "held until the connection is up";
    EXPECT_NE(sw->getLobConnect(), SocketWrapper::kLobNone) << "the request starts the connect";

    ASSERT_TRUE(TickUntilReplies(1));
    EXPECT_EQ(lobby.Connections(), 2u);
    EXPECT_EQ(sw->queuedLobbyTexts(), 0u);
    std::vector<std::string> got = Requests();
    ASSERT_EQ(got.size(), 2u);
    // Entry 0 is the quit-message request from before the close, so the held request is entry 1,
    // sent once and with its session key.
    EXPECT_EQ(got[1], Plain(R"("type":"getUserInfoReq","friendUserID":77)"));
}

}  // namespace
