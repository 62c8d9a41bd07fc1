/*
 * Checks the lobby connection, which opens on demand when a text is queued and sends its queue one
 * text per tick, with a heartbeat among them. The first part works over a loopback server and
 * moves the manual clock to test sending, time-outs and reconnects, while the accepting and
 * reading run in real time. Two tests feed bytes straight into the reassembly without a socket.
 * Damaged frames are dropped and counted, whereas an impossible length closes the connection.
 */
#include "test_conn_fixture.h"

#include "net/CallBackManager.h"
#include "peer/lobby/LobbyPeer.h"

using namespace conntest;

namespace {

// Built from the session text that SetUp stores in the user data, so it matches what the client
// fills in.
const std::string kHeartBeat = std::string("{'type':'Heartbeat','sid':'") + SessionText() + "'}";

class Lobby : public ConnTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // The port is set before the first text is queued, because queueing is what starts the
        // connect.
        DravoConfig::getInstance()->setMdServerPort(server.port());
        ConnTest::SetUp();
    }
    // Queues a first request and takes the server's end of the new connection.
    std::unique_ptr<peer::PeerConnection> Open(const std::string& first) {
        sw->lobSendMessage(first);
        // Pending, or already served: the task thread may connect before this line runs.
        EXPECT_NE(sw->getLobConnect(), SocketWrapper::kLobNone);
        std::unique_ptr<peer::PeerConnection> conn = server.Accept();
        EXPECT_NE(conn, nullptr);
        // An accept on the server's side does not mean that the client knows it is connected, so
        // callers may tick only after this wait. Nothing has been sent yet when the connection is
        // returned.
        EXPECT_TRUE(WaitFor([&] { return sw->getLobConnect() == SocketWrapper::kLobConnected; }));
        return conn;
    }
    // The next text the client sent, or "" when none came within timeoutMs.
    static std::string Next(peer::PeerConnection& conn, int timeoutMs = 2000) {
        std::optional<peer::LobbyMessage> m = peer::LobbyCodec::Expect(conn, timeoutMs);
        // An empty string can stand for "nothing came", because the client does not send empty
        // texts.
        if (!m) return "";
        EXPECT_EQ(m->flag, 1) << "the client always compresses";
        return m->text;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const Recorder::Got& g : recorder.got) out.push_back(g.key);
        return out;
    }

    peer::PeerServer server;
};

}  // namespace

TEST_F(Lobby, QueuedRequestsGoOutOnConsecutiveTicksTheFirstWithTheHeartbeat) {
    const std::string a = "{\"sid\":\"x\",\"type\":\"getUserInfoReq\"}";
    const std::string b = "{\"sid\":\"x\",\"type\":\"getTopListReq\"}";
    std::unique_ptr<peer::PeerConnection> conn = Open(a);
    sw->lobSendMessage(b);
    sw->lobSendMessage("");  // ignored
    // The two real texts; the empty one was not queued.
    EXPECT_EQ(sw->queuedLobbyTexts(), 2u);
    EXPECT_EQ(Next(*conn, 150), "") << "nothing before the first tick";
    Tick();
    EXPECT_EQ(Next(*conn), a);
    EXPECT_EQ(Next(*conn), kHeartBeat) << "the heartbeat is not JSON: matched as text";
    EXPECT_EQ(Next(*conn, 150), "");
    // One queued text per tick, and this time no heartbeat, since that is next due after 600
    // seconds.
    Tick();
    EXPECT_EQ(Next(*conn), b);
    EXPECT_EQ(Next(*conn, 150), "");
    EXPECT_EQ(JournalCount("connect", "lobby"), 1u);
    // Both requests and the heartbeat.
    EXPECT_EQ(JournalCount("send", "lobby"), 3u);
}

TEST_F(Lobby, HeartbeatAgainAt600SecondsNotAt599) {
    std::unique_ptr<peer::PeerConnection> conn = Open("{\"type\":\"a\"}");
    Tick();
    EXPECT_EQ(Next(*conn), "{\"type\":\"a\"}");
    EXPECT_EQ(Next(*conn), kHeartBeat);
    // The heartbeat left on the tick above, so counting starts there: 5990 + 9 + 1 ticks of 0.1 s
    // make 600.0 s.
    Tick(5990);  // 599.0 s after the heartbeat
    EXPECT_EQ(Next(*conn, 150), "");
    Tick(9);  // 599.9 s
    EXPECT_EQ(Next(*conn, 150), "");
    Tick();  // 600.0 s
    EXPECT_EQ(Next(*conn), kHeartBeat);
    // One second more brings no second heartbeat, so the interval has started afresh.
    Tick(10);
    EXPECT_EQ(Next(*conn, 150), "");
}

TEST_F(Lobby, RepliesReachTheirCallbacksAsJsonText) {
    MsgControl::getInstance()->regMsgCallback("getUserInfoRsp", &recorder, onMessage);
    std::unique_ptr<peer::PeerConnection> conn = Open("{\"type\":\"getUserInfoReq\"}");
    Tick();
    EXPECT_EQ(Next(*conn), "{\"type\":\"getUserInfoReq\"}");
    const std::string reply = "{\"type\":\"getUserInfoRsp\",\"succ\":0,\"emsg\":\"\",\"gold\":\"123\"}";
    ASSERT_TRUE(conn->SendBytes(peer::LobbyCodec::Frame(reply)));
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(recorder.got[0].kind, CCProtocol::kJson);
    EXPECT_EQ(recorder.got[0].key, "getUserInfoRsp");
    // The handler gets the complete JSON text as it was sent, including the type that served as
    // its key.
    EXPECT_EQ(recorder.got[0].data, reply);
    EXPECT_EQ(JournalCount("recv", "lobby"), 1u);
}

TEST_F(Lobby, EachDamagedFrameHasItsOutcomeAndTheStreamGoesOn) {
    MsgControl* control = MsgControl::getInstance();
    for (const char* type : {"plain", "gzip", "after-garbage", "split", "late"}) {
        control->regMsgCallback(type, &recorder, onMessage);
    }
    // Registered although its frame must be dropped: if the frame got through, it would show up
    // among the recorded keys.
    control->regMsgCallback("flag2", &recorder, onMessage);
    std::unique_ptr<peer::PeerConnection> conn = Open("{\"type\":\"a\"}");
    Bytes stream;
    auto add = [&](const Bytes& b) { stream.insert(stream.end(), b.begin(), b.end()); };
    add(peer::LobbyCodec::Frame("{\"type\":\"plain\"}", 0));
    add(peer::LobbyCodec::Frame("{\"type\":\"gzip\"}", 1));
    add(peer::LobbyCodec::Frame("{\"type\":\"flag2\"}", 2));   // unknown flag: dropped
    add(peer::LobbyCodec::Frame("{\"type\":", 1));             // not JSON: dropped
    add(peer::LobbyCodec::Frame("{\"kind\":\"noType\"}", 1));  // no "type": dropped
    add(peer::LobbyCodec::Frame("{\"type\":7}", 1));           // "type" not a string: dropped
    add(peer::LobbyCodec::RawFrame(1, Data("not gzip"), 8));   // does not inflate: dropped
    // Loose bytes between two frames; the reader has to skip them and find the next frame's
    // marker.
    add(Data("#garbage#"));
    add(peer::LobbyCodec::Frame("{\"type\":\"after-garbage\"}", 1));
    ASSERT_TRUE(conn->SendBytes(stream));
    // A frame whose marker and head are split across reads.
    Bytes split = peer::LobbyCodec::Frame("{\"type\":\"split\"}", 1);
    ASSERT_TRUE(conn->SendSplit(split, {3, 7, 2}));
    // Four of the frames are good, and the dispatcher hands out one JSON message per tick.
    ASSERT_TRUE(TickUntil(4));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"plain", "gzip", "after-garbage", "split"}));
    // The five are the unknown flag, the broken JSON, the missing type, the numeric type and the
    // data that does not inflate. The loose garbage is skipped without being counted.
    EXPECT_EQ(sw->getCallBackManager()->droppedLobbyMessages(), 5u);
    EXPECT_EQ(sw->getLobConnect(), SocketWrapper::kLobConnected);
}

TEST_F(Lobby, OversizeLengthClosesTheConnectionAndTheNextRequestReconnects) {
    std::unique_ptr<peer::PeerConnection> conn = Open("{\"type\":\"a\"}");
    Tick();
    EXPECT_EQ(Next(*conn), "{\"type\":\"a\"}");
    // The head claims 0x7FFFFFFF bytes while three follow. Waiting for the rest would stall the
    // stream, so the client closes instead of dropping one frame.
    ASSERT_TRUE(conn->SendBytes(peer::LobbyCodec::RawFrame(1, Data("abc"), 0x7FFFFFFFu)));
    EXPECT_TRUE(conn->WaitClosed());
    EXPECT_TRUE(WaitFor([&] { return sw->getLobConnect() == SocketWrapper::kLobNone; }));
    // The state goes back before the task thread writes the close to the journal.
    EXPECT_TRUE(WaitFor([&] { return JournalCount("close", "lobby") == 1u; }));
    // With the state back at none, queueing a text starts a new connect without any further call.
    std::unique_ptr<peer::PeerConnection> again = Open("{\"type\":\"b\"}");
    Tick();
    EXPECT_EQ(Next(*again), "{\"type\":\"b\"}");
}

TEST_F(Lobby, ServerCloseSetsTheStateBackAndTextsWaitForTheNextConnection) {
    std::unique_ptr<peer::PeerConnection> conn = Open("{\"type\":\"a\"}");
    Tick();
    EXPECT_EQ(Next(*conn), "{\"type\":\"a\"}");
    conn->Close();
    ASSERT_TRUE(WaitFor([&] { return sw->getLobConnect() == SocketWrapper::kLobNone; }));
    std::unique_ptr<peer::PeerConnection> again = Open("{\"type\":\"b\"}");
    sw->lobSendMessage("{\"type\":\"c\"}");
    Tick();
    EXPECT_EQ(Next(*again), "{\"type\":\"b\"}");
    Tick();
    // No heartbeat comes between b and c: it went out on the first connection, and its interval
    // runs on across the reconnect.
    EXPECT_EQ(Next(*again), "{\"type\":\"c\"}");
}

TEST_F(Lobby, ConnectThatNeverCompletesIsGivenUpAfterTenSeconds) {
    DravoConfig::getInstance()->setMdServerPort(RefusedPort());
    sw->lobSendMessage("{\"type\":\"first\"}");
    // The state is pending as soon as the text is queued, before the task thread has tried the
    // connect.
    EXPECT_EQ(sw->getLobConnect(), SocketWrapper::kLobPending);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the refused connect is served
    Tick(99);                                                     // 9.9 s
    // The refusal does not end the attempt early; the state stays pending until the ten seconds
    // are over.
    EXPECT_EQ(sw->getLobConnect(), SocketWrapper::kLobPending);
    sw->lobSendMessage("{\"type\":\"second\"}");  // still pending: no new connect
    Tick();                                       // 10 s
    EXPECT_EQ(sw->getLobConnect(), SocketWrapper::kLobNone);
    DravoConfig::getInstance()->setMdServerPort(server.port());
    // Giving up keeps the queue. The third text starts the new connect but goes out last, after
    // the two that were waiting.
    std::unique_ptr<peer::PeerConnection> conn = Open("{\"type\":\"third\"}");
    Tick();
    EXPECT_EQ(Next(*conn), "{\"type\":\"first\"}");
    // No heartbeat could leave without a connection, so it is still due and follows the first
    // text.
    EXPECT_EQ(Next(*conn), kHeartBeat);
    Tick(2);
    EXPECT_EQ(Next(*conn), "{\"type\":\"second\"}");
    EXPECT_EQ(Next(*conn), "{\"type\":\"third\"}");
}

TEST_F(Lobby, CompletionAfterTheTimeOutIsClosedNotLeaked) {
    sw->lobSendMessage("{\"type\":\"a\"}");
    // The clock jumps past the time-out before the task thread serves the connect.
    lm::Stage::instance().advance(10.0f);
    // Which thread gets there first is not fixed. If the connect has already been served, there is
    // no late completion to test, so the test is skipped rather than failed.
    if (sw->getLobConnect() != SocketWrapper::kLobNone) GTEST_SKIP() << "the connect was served first";
    // The task thread still carries out the connect it was given, so the server sees a connection
    // that the client has stopped waiting for. The client must close it and leave the state at
    // none.
    std::unique_ptr<peer::PeerConnection> stale = server.Accept();
    ASSERT_NE(stale, nullptr);
    EXPECT_TRUE(stale->WaitClosed());
    EXPECT_EQ(sw->getLobConnect(), SocketWrapper::kLobNone);
}

TEST_F(Lobby, ScriptedPeerAnswersByType) {
    peer::LobbyPeer lobby;
    lobby.On("getQuitMsgReq", [](const std::string&) {
        return std::vector<std::string>{"{\"type\":\"getQuitMsgRsp\",\"succ\":0,\"msg1\":\"bye\"}"};
    });
    lobby.ExpectSession(SessionText(), 1);
    ASSERT_TRUE(lobby.Start());
    DravoConfig::getInstance()->setMdServerPort(lobby.port());
    MsgControl::getInstance()->regMsgCallback("getQuitMsgRsp", &recorder, onMessage);
    sw->lobSendMessage(std::string("{\"sid\":\"") + SessionText() + "\",\"type\":\"getQuitMsgReq\",\"uid\":1}");
    // The same ticks first send the request and then hand out the reply.
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(recorder.got[0].key, "getQuitMsgRsp");
    std::vector<std::string> received = lobby.Received();
    // The request and the heartbeat leave on the same tick, in this order.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(peer::LobbyPeer::TypeOf(received[0]), "getQuitMsgReq");
    EXPECT_EQ(received[1], kHeartBeat);
    lobby.Stop();
    EXPECT_TRUE(lobby.Problems().empty());
}

// ---- the reassembly on its own, without sockets -----------------------------

TEST(LobbyReassembly, FrameSplitAtEveryOffsetIsDeliveredOnce) {
    MsgControl* control = MsgControl::getInstance();
    CallBackManager manager(SocketWrapper::getInstance());
    Bytes frame = peer::LobbyCodec::Frame("{\"type\":\"cut\",\"v\":\"0123456789\"}");
    // Two frames back to back, so that the cuts fall inside either frame and also exactly between
    // them.
    Bytes two = frame;
    two.insert(two.end(), frame.begin(), frame.end());
    // The first and last cuts give one of the two calls zero bytes, which must do no harm.
    for (size_t cut = 0; cut <= two.size(); ++cut) {
        manager.onReceiveData(reinterpret_cast<const char*>(two.data()), static_cast<unsigned>(cut));
        manager.onReceiveData(reinterpret_cast<const char*>(two.data()) + cut, static_cast<unsigned>(two.size() - cut));
        ASSERT_EQ(control->queuedJson(), 2u) << "cut at " << cut;
        for (int i = 0; i < 2; ++i) lm::Stage::instance().advance(0.1f);
        // A fresh dispatcher starts the next round with an empty queue. The manager is kept on
        // purpose: a byte left over from one cut would upset the next.
        MsgControl::desInstance();
        control = MsgControl::getInstance();
    }
    EXPECT_EQ(manager.droppedLobbyMessages(), 0u);
    // These tests have no fixture to tear down, so they remove the singletons themselves.
    MsgControl::desInstance();
    SocketWrapper::desInstance();
}

TEST(LobbyReassembly, BombAndOversizeGiveCleanOutcomes) {
    MsgControl* control = MsgControl::getInstance();
    CallBackManager manager(SocketWrapper::getInstance());
    Bytes bomb = peer::LobbyCodec::Frame("{\"type\":\"b\",\"pad\":\"" + std::string(600000, 'a') + "\"}");
    // The long run of one letter packs into less than 4000 bytes, so the frame's size on the wire
    // gives no cause to drop it; its inflated size of over 600000 does.
    ASSERT_LT(bomb.size(), 4000u);
    manager.onReceiveData(reinterpret_cast<const char*>(bomb.data()), static_cast<unsigned>(bomb.size()));
    EXPECT_EQ(control->queuedJson(), 0u);
    EXPECT_EQ(manager.droppedLobbyMessages(), 1u);
    Bytes ok = peer::LobbyCodec::Frame("{\"type\":\"ok\"}");
    manager.onReceiveData(reinterpret_cast<const char*>(ok.data()), static_cast<unsigned>(ok.size()));
    // After the drop the same manager takes the next frame, so the failed inflation has left
    // nothing behind.
    EXPECT_EQ(control->queuedJson(), 1u);
    MsgControl::desInstance();
    SocketWrapper::desInstance();
}

TEST_F(Lobby, BytesSentAsSoonAsTheServerAcceptsAreReadAsLobbyFrames) {
    MsgControl::getInstance()->regMsgCallback("early", &recorder, onMessage);
    sw->lobSendMessage("{\"type\":\"a\"}");
    // Accepts directly instead of using Open, which would first wait until the client knows it is
    // connected.
    std::unique_ptr<peer::PeerConnection> conn = server.Accept();
    ASSERT_NE(conn, nullptr);
    // Before the client has even heard that it is connected.
    ASSERT_TRUE(conn->SendBytes(peer::LobbyCodec::Frame("{\"type\":\"early\"}", 1)));
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"early"}));
    // A zero count shows that the early bytes went through the lobby reassembly whole, with
    // nothing cut off or misread.
    EXPECT_EQ(sw->getCallBackManager()->droppedLobbyMessages(), 0u);
}
