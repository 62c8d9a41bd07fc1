/*
 * Drives the client's login and game connections against one loopback server that speaks the same
 * enciphered, checksummed frames. A test opens a connection with a helper, waits until the client
 * reports it up, and then sends requests through the socket wrapper or frames from the server's
 * end. Requests leave without a tick, while received messages are queued and reach the recorder
 * when the clock is advanced. Client and peer each hold a key, and the key tests change both at
 * the same frame boundary.
 */
#include "test_conn_fixture.h"

using namespace conntest;

namespace {

// The key that the tests change to from the built-in one.
const std::string kSessionKey = "SessKey1-from-login-reply";

// Login and game connections both go to the game server.
class Game : public ConnTest {
protected:
    void SetUp() override {
        server.SetKey(BuiltinKey());
        ASSERT_TRUE(server.Start());
        // One port is enough here, because the game connection goes to the login server's address
        // as well.
        DravoConfig::getInstance()->setLoginServerPort(server.port());
        ConnTest::SetUp();
    }
    // The server can accept before the client has noticed its own connect, and a request sent in
    // that gap would be dropped, so the helper waits for the client's flag too. A failed accept is
    // reported but still returned as null.
    std::unique_ptr<peer::PeerConnection> OpenGame(GAME_CONNECT_TYPE type = GAME_CONNECT_DRAVO) {
        sw->gameConnect(type);
        std::unique_ptr<peer::PeerConnection> conn = server.Accept();
        EXPECT_NE(conn, nullptr);
        EXPECT_TRUE(WaitFor([&] { return sw->isGameConnected(); }));
        return conn;
    }
    std::unique_ptr<peer::PeerConnection> OpenLogin() {
        sw->logConnect();
        std::unique_ptr<peer::PeerConnection> conn = server.Accept();
        EXPECT_NE(conn, nullptr);
        EXPECT_TRUE(WaitFor([&] { return sw->isLogConnected(); }));
        return conn;
    }
    // Asks for the time-out by name, because a closed connection yields no frame either.
    static bool NoFrame(peer::PeerConnection& conn) { return !conn.ExpectFrame(150) && conn.LastError() == "time-out"; }

    peer::PeerServer server;
};

}  // namespace

TEST_F(Game, LoginConnectionAnnouncesItselfAndCarriesFramesBothWays) {
    EXPECT_FALSE(sw->logSendMessage(0, 1000, "x", 1)) << "down: dropped";
    std::unique_ptr<peer::PeerConnection> conn = OpenLogin();
    EXPECT_TRUE(WaitFor([&] { return recorder.notices() == std::vector<int>{NOTIFY_LOGIN_CONNECTED}; }));
    // 363 bytes, nearly all zero after the first five: the data has to travel by its length and
    // not as a C string. The request refused above is not sent later, or it would arrive here
    // first.
    std::string record(363, '\0');
    record.replace(0, 5, "login");
    ASSERT_TRUE(sw->logSendMessage(0, 1000, record.data(), static_cast<unsigned>(record.size())));
    std::optional<peer::Frame> frame = conn->ExpectCommand(1000);
    ASSERT_TRUE(frame) << conn->LastError();
    EXPECT_EQ(frame->flags, peer::FrameCodec::FLAG_DES | peer::FrameCodec::FLAG_CRC);
    EXPECT_EQ(frame->data, Data(record));
    MsgControl::getInstance()->regMsgCallback(1105, &recorder, onMessage);
    ASSERT_TRUE(conn->SendFrame(0, 1105, Data("session-reply")));
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(recorder.got[0].kind, CCProtocol::kBinary);
    EXPECT_EQ(recorder.got[0].command, 1105u);
    EXPECT_EQ(recorder.got[0].data, "session-reply");
    EXPECT_EQ(JournalCount("connect", "login"), 1u);
    EXPECT_EQ(JournalCount("recv", "login"), 1u);
    sw->logClose();
    // Checked without waiting: the flag is down as soon as logClose returns, while the peer sees
    // the close a little later.
    EXPECT_FALSE(sw->isLogConnected());
    EXPECT_TRUE(conn->WaitClosed());
}

TEST_F(Game, NewLoginConnectionClosesTheOldOne) {
    std::unique_ptr<peer::PeerConnection> first = OpenLogin();
    // Unlike gameConnect, a second logConnect does not stop at the existing connection but
    // replaces it; requests then go to the new one and a second notice is sent.
    std::unique_ptr<peer::PeerConnection> second = OpenLogin();
    EXPECT_TRUE(first->WaitClosed());
    ASSERT_TRUE(sw->logSendMessage(0, 1000, "x", 1));
    EXPECT_TRUE(second->ExpectCommand(1000)) << second->LastError();
    EXPECT_TRUE(WaitFor([&] { return recorder.notices().size() == 2u; }));
}

TEST_F(Game, GameConnectionAnnouncesItsTypeAndDropsRequestsWhileDown) {
    EXPECT_FALSE(sw->gameSendMsg(1, 2001, "abc", 3));
    std::unique_ptr<peer::PeerConnection> conn = OpenGame(GAME_CONNECT_WRC);
    EXPECT_EQ(sw->getGameConnectType(), GAME_CONNECT_WRC);
    EXPECT_TRUE(WaitFor([&] { return recorder.notices() == std::vector<int>{NOTIFY_GAME_CONNECTED}; }));
    sw->gameConnect(GAME_CONNECT_DRAVO);  // already up: nothing happens
    EXPECT_EQ(server.Accept(150), nullptr);
    // The ignored call must leave the type alone as well; it still belongs to the open connection.
    EXPECT_EQ(sw->getGameConnectType(), GAME_CONNECT_WRC);
    sw->gameClose();
    EXPECT_FALSE(sw->isGameConnected());
    EXPECT_FALSE(sw->gameSendMsg(1, 2001, "abc", 3));
    EXPECT_TRUE(conn->WaitClosed());
    // A time-out and a closed connection are both fine here. A frame would mean that the request
    // refused above had gone out after all.
    EXPECT_TRUE(NoFrame(*conn) || conn->LastError() == "closed");
}

TEST_F(Game, BodiesWithAndWithoutData) {
    std::unique_ptr<peer::PeerConnection> conn = OpenGame();
    ASSERT_TRUE(sw->gameSendMsg(1, 2001, "abcdefghij", 10));
    std::optional<peer::Frame> f = conn->ExpectCommand(2001);
    ASSERT_TRUE(f) << conn->LastError();
    EXPECT_EQ(f->type, 1u);
    EXPECT_EQ(f->data, Data("abcdefghij"));
    // Type, command and length take 4 bytes each: 12 + 10 data bytes = 22, filled up to 24, a
    // multiple of the 8-byte DES block.
    EXPECT_EQ(f->body.size(), 24u);
    EXPECT_EQ(f->flags, peer::FrameCodec::FLAG_DES | peer::FrameCodec::FLAG_CRC);
    // With length 0 the pointer does not matter: null and a real text give the same empty body.
    for (const char* data : {static_cast<const char*>(nullptr), "ignored"}) {
        ASSERT_TRUE(sw->gameSendMsg(1, 2002, data, 0));
        f = conn->ExpectCommand(2002);
        ASSERT_TRUE(f) << conn->LastError();
        EXPECT_EQ(f->body.size(), 16u) << "the 16-byte body {type, command, 0, 0}";
        EXPECT_TRUE(f->data.empty());
    }
    // Null data with a length of 5 is sent as a body without data rather than refused.
    ASSERT_TRUE(sw->gameSendMsg(1, 2003, nullptr, 5));
    f = conn->ExpectCommand(2003);
    ASSERT_TRUE(f) << conn->LastError();
    EXPECT_EQ(f->body.size(), 16u);
    // One send of 2001, two of 2002 and one of 2003.
    EXPECT_EQ(JournalCount("send", "game"), 4u);
}

TEST_F(Game, ShortOrOverlongBodiesAreDroppedAndTheStreamGoesOn) {
    MsgControl::getInstance()->regMsgCallback(3001, &recorder, onMessage);
    MsgControl::getInstance()->regMsgCallback(3002, &recorder, onMessage);
    std::unique_ptr<peer::PeerConnection> conn = OpenGame();
    Bytes body = peer::FrameCodec::Body(0, 3001, Data("abcd"));
    body[8] = 200;  // the data length word claims more than the body holds
    // Wrapped after the change, so cipher and checksum fit the altered body and the length word
    // alone is wrong: it claims 200 bytes where 4 were put in.
    Bytes stream = peer::FrameCodec::Wrap(body, true, true, BuiltinKey());
    Bytes good = peer::FrameCodec::Encode(0, 3002, Data("fine"), true, true, BuiltinKey());
    // Both frames go out in one write, so the good one has to be found right behind the dropped
    // one.
    stream.insert(stream.end(), good.begin(), good.end());
    ASSERT_TRUE(conn->SendBytes(stream));
    ASSERT_TRUE(TickUntil(1));
    // The dispatcher hands out one binary message per tick, so three more ticks would bring the
    // bad frame to light if it had been queued.
    Tick(3);
    ASSERT_EQ(recorder.got.size(), 1u);
    EXPECT_EQ(recorder.got[0].command, 3002u);
    EXPECT_EQ(recorder.got[0].data, "fine");
}

TEST_F(Game, CrcMismatchClosesTheGameConnection) {
    std::unique_ptr<peer::PeerConnection> conn = OpenGame();
    Bytes bad = peer::FrameCodec::Encode(0, 3001, Data("abcd"), true, true, BuiltinKey());
    // The XOR with a non-zero value is sure to change the byte, and since it comes after encoding,
    // the checksum no longer fits.
    bad[20] ^= 0x5A;
    ASSERT_TRUE(conn->SendBytes(bad));
    EXPECT_TRUE(conn->WaitClosed());
    EXPECT_TRUE(WaitFor([&] { return !sw->isGameConnected(); }));
    // The flag drops before the task thread writes the close to the journal.
    EXPECT_TRUE(WaitFor([&] { return JournalCount("close", "game") == 1u; }));
}

TEST_F(Game, SetGameKeySwitchesTheCipherBothWays) {
    MsgControl::getInstance()->regMsgCallback(4002, &recorder, onMessage);
    std::unique_ptr<peer::PeerConnection> conn = OpenGame();
    ASSERT_TRUE(sw->gameSendMsg(1, 4001, "old", 3));
    // The old frame is read before either side changes its key; otherwise the peer would decipher
    // it with the new one.
    ASSERT_TRUE(conn->ExpectCommand(4001)) << conn->LastError();
    sw->setGameKey(kSessionKey.c_str());
    conn->SetKey(kSessionKey);
    ASSERT_TRUE(sw->gameSendMsg(1, 4001, "new", 3));
    std::optional<peer::Frame> f = conn->ExpectCommand(4001);
    ASSERT_TRUE(f) << conn->LastError();
    EXPECT_EQ(f->data, Data("new")) << "the peer deciphers the next frame with the new key";
    ASSERT_TRUE(conn->SendFrame(0, 4002, Data("under new key")));
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(recorder.got[0].data, "under new key");
}

TEST_F(Game, KeySwitchAtTheFrameBoundaryLosesNoFrame) {
    MsgControl* control = MsgControl::getInstance();
    for (int command : {305, 306, 307}) control->regMsgCallback(command, &recorder, onMessage);
    // The hall's and table's message layers ask for the switch on their login reply.
    sw->setGameKeySwitch([](const CCProtocol& p, std::string& key) {
        // False keeps the present cipher. True makes the key written here apply from the frame
        // after this one; the reply itself is still under the built-in key.
        if (p.getCommand() != 305) return false;
        key = kSessionKey;
        return true;
    });
    std::unique_ptr<peer::PeerConnection> conn = OpenGame(GAME_CONNECT_WRC);
    // The reply and the two frames after it leave in one write, so they are
    // read together, long before the dispatcher hands the reply out.
    Bytes stream = peer::FrameCodec::Encode(0, 305, Data("login ok"), true, true, BuiltinKey());
    // These are enciphered with the new key while the client still holds the old one. If the
    // change waited for the dispatcher, they would already have been deciphered wrongly.
    for (int command : {306, 307}) {
        Bytes next =
            peer::FrameCodec::Encode(0, command, Data("after " + std::to_string(command)), true, true, kSessionKey);
        stream.insert(stream.end(), next.begin(), next.end());
    }
    ASSERT_TRUE(conn->SendBytes(stream));
    // One binary message per tick, so the three frames need at least three ticks.
    ASSERT_TRUE(TickUntil(3));
    ASSERT_EQ(recorder.got.size(), 3u);
    EXPECT_EQ(recorder.got[0].data, "login ok");
    EXPECT_EQ(recorder.got[1].data, "after 306");
    EXPECT_EQ(recorder.got[2].data, "after 307");
    // Requests now go out under the session key too.
    conn->SetKey(kSessionKey);
    ASSERT_TRUE(sw->gameSendMsg(1, 4001, "req", 3));
    std::optional<peer::Frame> f = conn->ExpectCommand(4001);
    ASSERT_TRUE(f) << conn->LastError();
    EXPECT_EQ(f->data, Data("req"));
}

TEST_F(Game, NewGameConnectionStartsWithTheBuiltInKeyAgain) {
    std::unique_ptr<peer::PeerConnection> conn = OpenGame();
    // The key is changed on the client alone and the connection then closed, so a key that
    // outlived its connection would show up in the next one.
    sw->setGameKey(kSessionKey.c_str());
    sw->gameClose();
    EXPECT_TRUE(conn->WaitClosed());
    std::unique_ptr<peer::PeerConnection> again = OpenGame();
    MsgControl::getInstance()->regMsgCallback(5001, &recorder, onMessage);
    // The new peer connection uses the server's built-in key. This frame checks the client's
    // receiving side, the request below its sending side.
    ASSERT_TRUE(again->SendFrame(0, 5001, Data("built-in")));
    ASSERT_TRUE(TickUntil(1));
    EXPECT_EQ(recorder.got[0].data, "built-in");
    ASSERT_TRUE(sw->gameSendMsg(1, 5002, "x", 1));
    EXPECT_TRUE(again->ExpectCommand(5002)) << again->LastError();
}

TEST_F(Game, NamesAreLookedUpOnlyInProduction) {
    DravoConfig* config = DravoConfig::getInstance();
    config->setLoginServerIP("localhost");
    sw->logConnect();  // test setting: the text is taken as an address, and "localhost" is none
    EXPECT_EQ(server.Accept(300), nullptr);
    EXPECT_FALSE(sw->isLogConnected());
    config->setReleaseMode(DravoConfig::kReleaseProduction);
    // Now the name is looked up and leads to the loopback server. Release mode and address need no
    // resetting here, since SetUp writes both again for the next test.
    std::unique_ptr<peer::PeerConnection> conn = OpenLogin();
    ASSERT_NE(conn, nullptr);
    EXPECT_TRUE(sw->isLogConnected());
}
