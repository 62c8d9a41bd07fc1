/*
 * Runs the login, game and lobby connections together to show that they share one dispatcher
 * without getting in each other's way. Two loopback servers stand behind the three connections.
 * Replies are first left to pile up in the dispatcher's JSON and binary queues, then the manual
 * clock is moved tick by tick to see the order in which they are handed out. At the end each
 * connection sends a request of its own.
 */
#include "test_conn_fixture.h"

using namespace conntest;

namespace {

// All three connections at once: login and game to the game server, lobby to the lobby server.
class AllThree : public ConnTest {
protected:
    void SetUp() override {
        game.SetKey(BuiltinKey());
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(lobby.Start());
        // The ports must be in the configuration before a test opens a connection; the base SetUp
        // leaves them alone.
        DravoConfig::getInstance()->setLoginServerPort(game.port());
        DravoConfig::getInstance()->setMdServerPort(lobby.port());
        ConnTest::SetUp();
    }
    peer::PeerServer game;
    peer::PeerServer lobby;
};

}  // namespace

TEST_F(AllThree, MessagesOfBothKindsAreHandedOutOneOfEachPerTick) {
    sw->logConnect();
    // Login is accepted before the game connect starts: both arrive at the same server, and Accept
    // could not tell them apart.
    std::unique_ptr<peer::PeerConnection> login = game.Accept();
    ASSERT_TRUE(login);
    ASSERT_TRUE(WaitFor([&] { return sw->isLogConnected(); }));
    sw->gameConnect(GAME_CONNECT_DRAVO);
    std::unique_ptr<peer::PeerConnection> table = game.Accept();
    ASSERT_TRUE(table);
    sw->lobSendMessage("{\"type\":\"hello\"}");
    std::unique_ptr<peer::PeerConnection> hub = lobby.Accept();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(WaitFor([&] { return sw->isGameConnected() && sw->getLobConnect() == SocketWrapper::kLobConnected; }));
    EXPECT_TRUE(WaitFor([&] { return recorder.notices().size() == 2u; }));

    // The second recorder listens to j1, j2 and 2100 but not to 1101, which is why it ends up with
    // four messages and not five.
    Recorder second;
    MsgControl* control = MsgControl::getInstance();
    for (const char* type : {"j1", "j2"}) {
        control->regMsgCallback(type, &recorder, onMessage);
        control->regMsgCallback(type, &second, protocol_selector(Recorder::onMessage));
    }
    control->regMsgCallback(1101, &recorder, onMessage);
    control->regMsgCallback(2100, &recorder, onMessage);
    control->regMsgCallback(2100, &second, protocol_selector(Recorder::onMessage));

    ASSERT_TRUE(hub->SendBytes(peer::LobbyCodec::Frame("{\"type\":\"j1\",\"n\":1}")));
    ASSERT_TRUE(login->SendFrame(0, 1101, Data("login reply")));
    ASSERT_TRUE(hub->SendBytes(peer::LobbyCodec::Frame("{\"type\":\"j2\",\"n\":2}")));
    ASSERT_TRUE(table->SendFrame(0, 2100, Data("table event")));
    ASSERT_TRUE(hub->SendBytes(peer::LobbyCodec::Frame("{\"type\":\"j1\",\"n\":3}")));
    // Everything is queued on the task thread before the first tick.
    ASSERT_TRUE(WaitFor([&] { return control->queuedJson() == 3u && control->queuedBinary() == 2u; }));
    std::vector<std::string> seen;
    // Shows JSON messages as their text and binary ones as their command number, then empties the
    // list so that the next call returns just the next tick's messages.
    auto take = [&] {
        std::vector<std::string> out;
        for (const Recorder::Got& g : recorder.got) out.push_back(g.kind ? g.data : std::to_string(g.command));
        recorder.got.clear();
        return out;
    };
    Tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"{\"type\":\"j1\",\"n\":1}", "1101"}));
    Tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"{\"type\":\"j2\",\"n\":2}", "2100"}));
    // The binary queue is empty by now, so this tick hands out one JSON message alone.
    Tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"{\"type\":\"j1\",\"n\":3}"}));
    EXPECT_EQ(second.got.size(), 4u);  // j1, j2, 2100, j1
    // This recorder is a local object and TearDown unregisters just the fixture's own, so it has
    // to be removed here before it goes out of scope.
    control->unregCallbackForTarget(&second);

    // And the requests of all three go out.
    ASSERT_TRUE(sw->logSendMessage(0, 1000, "L", 1));
    ASSERT_TRUE(sw->gameSendMsg(1, 2000, "G", 1));
    EXPECT_TRUE(login->ExpectCommand(1000)) << login->LastError();
    EXPECT_TRUE(table->ExpectCommand(2000)) << table->LastError();
    // The hello was queued before the ticks and left on the first of them, ahead of the heartbeat,
    // so it is the first text waiting here.
    std::optional<peer::LobbyMessage> first = peer::LobbyCodec::Expect(*hub);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "{\"type\":\"hello\"}");
    EXPECT_EQ(JournalCount("connect", "login") + JournalCount("connect", "game") + JournalCount("connect", "lobby"),
              3u);
}
