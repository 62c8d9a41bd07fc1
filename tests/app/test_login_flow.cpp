/*
 * Drives the sign-in from launch onwards against a scripted login peer and checks how it ends: in
 * the lobby, in a rejoined tournament, in a dialog with its button, or with the app closed. A test
 * sets up the peer or the Java side before launch(), since the login begins there, then runs
 * frames until the expected state shows. Results are read from the journal, the Java call log, the
 * peer's requests and the singletons. The limits given to runUntil() are clock seconds, so the 20
 * s notice can be tested without waiting for it in real time.
 */
#include <pthread.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lm/FrameCache.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "test_login_fixture.h"
#include "utils/AnimatePacker.h"

namespace {

using peer::LoginPeer;

// Puts the tournament id in front of the default replies, so it is handled before the session
// reply that closes them. Id 30 is a tournament room of the default list.
std::vector<LoginPeer::Reply> withMatch(const LoginPeer::Request& r) {
    std::vector<LoginPeer::Reply> replies = LoginPeer::DefaultReplies(r);
    replies.insert(replies.begin(), {1109, LoginPeer::MatchReply(30)});
    return replies;
}

TEST_F(LoginFlowTest, LaunchSignsInAndEntersTheLobby) {
    launch();
    const platform::CallLog& java = platform::JavaSide::instance().log();
    // The SDK answer comes through the courier, which needs frames to deliver it, so the log is
    // polled and not read straight after launch().
    ASSERT_TRUE(runUntil([&] { return java.count("native.loginResult") == 1; }, 2));
    EXPECT_EQ(java.count("loginView"), 1u);
    ASSERT_TRUE(runUntil([&] { return server.RequestCount() == 1; }));
    // Notice 100 came, and the controller started the login on it.
    EXPECT_EQ(journalCount("connect", "conn", "login"), 1u);
    EXPECT_EQ(journalCount("login", "event", "record sent"), 1u);
    EXPECT_EQ(journalCount("send", "cmd", "1000"), 1u);

    const LoginPeer::Request req = server.Requests().front();
    EXPECT_TRUE(req.wellFormed);
    EXPECT_EQ(req.word0, 0);
    EXPECT_EQ(req.word1, 1);
    // The expected values are taken from the same scripts that feed the login, so a changed
    // default does not break these checks.
    const platform::SdkLoginResult sdk = platform::SdkHelper::Script::defaultLogin();
    EXPECT_EQ(req.sdkUserId, sdk.userId);
    EXPECT_EQ(req.sdkUserName, sdk.userName);
    EXPECT_EQ(req.timestamp, sdk.timestamp);
    EXPECT_EQ(req.sign, sdk.sign);
    const platform::Activity::Script& device = platform::JavaSide::instance().activity().script();
    EXPECT_EQ(req.deviceId, device.deviceId);
    EXPECT_EQ(req.displayName, device.deviceName);
    EXPECT_EQ(req.displayName2, device.deviceName);
    EXPECT_EQ(req.version, device.versionName);
    EXPECT_EQ(req.platformId, device.platformId);
    // The default user name gives type 0; SocialNetworkUserLogsInWithTypeOne covers type 1.
    EXPECT_EQ(req.loginType, 0);

    ASSERT_TRUE(runUntil(inLobby, 6));
    // Each reply must be handled exactly once; the streamed command tells which one was not.
    for (const char* cmd : {"1102", "1104", "1105"}) EXPECT_EQ(journalCount("recv", "cmd", cmd), 1u) << cmd;
    UserData* u = UserData::getInstance();
    EXPECT_EQ(u->getSession().size(), 32u);
    // The key is kept in two places, the user data and the login reply block, and both must agree.
    EXPECT_EQ(GameData::getInstance()->getLoginReplyBlock().getSessionKey(), u->getSession());
    EXPECT_EQ(Settings::getInstance()->getUserId(), sdk.userId);
    EXPECT_EQ(u->getNickname(), device.deviceName);
    EXPECT_EQ(u->getGold(), 50000);
    EXPECT_FALSE(u->getFirstLobby());
    // The user bar comes with the entry animation.
    ASSERT_TRUE(runUntil([] { return find("lobbyGold") != nullptr; }, 2));
    EXPECT_EQ(lm::TestKit::textOf(find("lobbyName")), device.deviceName);
    // The label groups the digits, so the 50000 checked above reads "50,000".
    EXPECT_EQ(lm::TestKit::textOf(find("lobbyGold")), "50,000");
    EXPECT_EQ(GameData::getInstance()->getNormalRoomNum(0, 0), 1);
    // The table's resources are in.
    EXPECT_NE(lm::FrameCache::instance().getFrame("fanpai_1.png"), nullptr);
    // The flips under the names the board and the hole cards ask for.
    EXPECT_TRUE(AnimatePacker::getInstance()->hasAnimation("zmfanpai"));
    EXPECT_TRUE(AnimatePacker::getInstance()->hasAnimation("grfanpai"));
    EXPECT_TRUE(lm::FrameCache::instance().hasFramesFrom("game_dj.plist"));
    EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);

    // Nothing secret reached the journal.
    const std::string sessionKey = u->getSession();
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
        // The check runs on the text form of each entry, so it covers whatever toText() prints and
        // does not depend on the names of the fields.
        const std::string line = lm::Journal::toText(e);
        EXPECT_EQ(line.find(sessionKey), std::string::npos) << line;
        EXPECT_EQ(line.find(sdk.sign), std::string::npos) << line;
        EXPECT_EQ(line.find(device.deviceId), std::string::npos) << line;
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
}

// The connect is served and notice 100 raised before the login screen's request
// call has returned: the controller listens already, so the record still goes out.
TEST_F(LoginFlowTest, AConnectAnsweredAtOnceStillGetsItsLoginRecord) {
    // Holds up the code that writes the "connect request" entry until the "connect" entry is
    // there, or for 3 s at most. This forces the order that normally depends on thread timing.
    const int listener = lm::Journal::instance().addListener([](const lm::Journal::Entry& e) {
        if (e.kind != "connect request") return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (journalCount("connect", "conn", "login") == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The notice follows the connect entry on the task thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    launch();
    // The result is kept and asserted after the listener is removed: a failing ASSERT returns at
    // once and would leave the listener in place for the tests that follow.
    const bool sent = runUntil([&] { return server.RequestCount() == 1; });
    lm::Journal::instance().removeListener(listener);
    ASSERT_TRUE(sent);
    EXPECT_EQ(journalCount("connect", "conn", "login"), 1u);
    EXPECT_EQ(journalCount("send", "cmd", "1000"), 1u);
    ASSERT_TRUE(runUntil(inLobby, 6));
}

// Network threads that cannot start: the log says so and the login screen shows
// the network failure at once, instead of a login that can never connect.
TEST_F(LoginFlowTest, ANetworkThatCannotStartShowsTheNetworkFailure) {
    // The default thread attributes belong to the whole process, so they are saved here and put
    // back below.
    pthread_attr_t saved;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    // 1 << 46 bytes is 64 TiB of stack for each thread, far more than can be mapped, so thread
    // creation returns an error.
    pthread_attr_setstacksize(&huge, static_cast<size_t>(1) << 46);
    // Threads that ask for an impossible stack cannot be made, for the socket layer's start only.
    VexoUtils::setStepObserver([&](const std::string& step) {
        // The start-up reports its steps by name. The huge default is set at the first of these
        // two and taken back at the second, so only threads made between them are hit.
        if (step == "SocketWrapper") pthread_setattr_default_np(&huge);
        if (step == "lobby send timer") pthread_setattr_default_np(&saved);
    });
    launch();
    // The observer refers to locals of this test, so it is removed before they go.
    VexoUtils::setStepObserver(nullptr);
    // Restored once more in case the second step was never reported; otherwise later tests could
    // start no threads. It comes before the first ASSERT that follows launch(), which could leave
    // the test early.
    pthread_setattr_default_np(&saved);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    ASSERT_FALSE(SocketWrapper::getInstance()->isNetRunning());
    EXPECT_EQ(journalCount("net", "event", "start failed"), 1u);

    // Half a clock second is far below the 20 s of the no-answer notice, so the dialog can only
    // come from the failed start.
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 0.5));
    EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("game_network_fail_tip"));
    EXPECT_NE(lm::TestKit::findByTag(ComDialog::getInstance()->getFrame(), LoginLoadingLayer::kBtnNetFailed), nullptr);
    // The SDK is not even asked to log in when there is no network to use the result.
    EXPECT_EQ(platform::JavaSide::instance().log().count("loginView"), 0u);
    // No notice replaces it.
    wait(21);
    EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnNetFailed));
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
}

// A login connection that closes before the answer (a reset, a CRC error) offers
// the retry when the close arrives, not 20 s later; a close after the whole
// answer is no failure.
TEST_F(LoginFlowTest, ALoginConnectionClosedBeforeTheAnswerOffersTheRetryAtOnce) {
    // Both cases send one good user reply and then break the connection, once by a close and once
    // by a bad checksum, so the two causes must lead to the same outcome.
    struct Case {
        const char* name;
        std::vector<LoginPeer::Reply> replies;
    };
    const peer::Bytes user = LoginPeer::UserReply(7, "Bob", 1, 2, 3, 400, 5, 1, 0);
    const std::vector<Case> cases = {
        {"reset", {{1102, user}, {LoginPeer::kCloseHere, {}}}},
        {"CRC error", {{1102, user}, {LoginPeer::kBadCrcHere, user}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp() and TearDown() once around the whole test, so each case closes the
        // current state and opens a new one. The state of the last case is left to gtest's own
        // TearDown().
        TearDown();
        SetUp();
        // The script is called later by the peer, so it owns a copy of the replies.
        const std::vector<LoginPeer::Reply> replies = c.replies;
        server.SetScript([replies](const LoginPeer::Request&) { return replies; });
        launch();
        // 15 s stays short of the 20 s notice, so a dialog within this limit was brought by the
        // close.
        ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 15));
        EXPECT_LT(lm::Stage::instance().getClock().now(), 15.0);
        EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
        EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("login_load_tips1"));
        EXPECT_EQ(journalCount("login", "event", "connection closed"), 1u);
        // The reply before the close was handled first.
        EXPECT_EQ(UserData::getInstance()->getNickname(), "Bob");
        wait(21);
        // The wait above passes the 20 s mark with the dialog open: the close has to end the wait
        // for an answer, or a second notice would be counted here.
        EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
        EXPECT_EQ(journalCount("login", "event", "dialog"), 1u);
        server.SetScript(nullptr);
        // Counted before the tap, so the last check shows that the retry sent exactly one more
        // request.
        const size_t before = server.RequestCount();
        ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnTimeout));
        ASSERT_TRUE(runUntil(inLobby, 8));
        EXPECT_EQ(server.RequestCount(), before + 1);
    }
}

// The close is queued behind the session reply. It must be journaled as a close but not treated as
// a failed login, so neither the failure event nor a dialog may appear.
TEST_F(LoginFlowTest, AServerThatClosesAfterItsAnswerStillSignsIn) {
    server.SetScript([](const LoginPeer::Request& request) {
        std::vector<LoginPeer::Reply> replies = LoginPeer::DefaultReplies(request);
        replies.push_back({LoginPeer::kCloseHere, {}});
        return replies;
    });
    launch();
    ASSERT_TRUE(runUntil(inLobby, 8));
    EXPECT_EQ(journalCount("close", "conn", "login"), 1u);
    EXPECT_EQ(journalCount("login", "event", "connection closed"), 0u);
    EXPECT_EQ(journalCount("login", "event", "dialog"), 0u);
}

// A server that floods faster than the dispatcher's pace is cut off past the
// queue's bound: its connection closes with its usual outcome (the retry), and
// the queue never holds more than the bound.
TEST_F(LoginFlowTest, AFloodingLoginServerIsCutOffAndOffersTheRetry) {
    server.SetScript([](const LoginPeer::Request&) {
        // The dispatcher hands out about ten replies a second, some 150 in the 15 s allowed below.
        // With 2,000 more than the bound, the queue passes it however the two sides are timed.
        return std::vector<LoginPeer::Reply>(MsgControl::kMaxQueuedMessages + 2000, {1107, peer::Bytes(4, 7)});
    });
    launch();
    size_t most = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Sampled once a frame while waiting for the dialog, so the largest length seen can be
            // held against the bound afterwards.
            most = std::max(most, MsgControl::getInstance()->queuedBinary());
            return ComDialog::getInstance()->isShown();
        },
        15));
    EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("login_load_tips1"));
    EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
    EXPECT_EQ(journalCount("flood", "conn", "login"), 1u);
    EXPECT_EQ(journalCount("close", "conn", "login"), 1u);
    EXPECT_LE(most, MsgControl::kMaxQueuedMessages);
    // After the cut the backlog is gone: at most one entry is left, and it may carry no bytes.
    EXPECT_LE(MsgControl::getInstance()->queuedBinary(), 1u);
    EXPECT_LE(MsgControl::getInstance()->queuedBinaryBytes(), 0u);
}

// Only the user name differs from the default login, so the name alone has to turn the type from 0
// to 1, both in the record sent and in the user data.
TEST_F(LoginFlowTest, SocialNetworkUserLogsInWithTypeOne) {
    platform::JavaSide::instance().sdk().script().login.userName = "FACEBOOK53FEFED8_998877";
    launch();
    ASSERT_TRUE(runUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(server.Requests().front().loginType, 1);
    EXPECT_EQ(UserData::getInstance()->getLoginType(), 1);
}

// The tournament id arrives ahead of the session, so the login ends in the game scene and the
// lobby is never entered on the way.
TEST_F(LoginFlowTest, ARunningTournamentIsRejoined) {
    server.SetScript(withMatch);
    launch();
    ASSERT_TRUE(runUntil([] { return dynamic_cast<GameScene*>(running()) != nullptr; }, 8));
    GameData* g = GameData::getInstance();
    EXPECT_EQ(g->getEnterGameType(), 1);
    // The id is the one withMatch() sent.
    EXPECT_EQ(g->getEnterGameID(), 30);
    EXPECT_TRUE(g->getBreakReturnMatch());
    EXPECT_NE(running()->getChildByTag(5), nullptr);
    EXPECT_EQ(journalCount("lobby", "event", "entered"), 0u);
}

// The peer sends the id and the session but no rooms, so 30 matches nothing and the login falls
// back to the lobby.
TEST_F(LoginFlowTest, ATournamentIdWithoutTournamentRoomsGoesToTheLobby) {
    server.SetScript([](const LoginPeer::Request&) {
        return std::vector<LoginPeer::Reply>{{1109, LoginPeer::MatchReply(30)},
                                             {1105, LoginPeer::SessionReply(5, LoginPeer::NewSessionKey())}};
    });
    launch();
    ASSERT_TRUE(runUntil(inLobby, 8));
}

TEST_F(LoginFlowTest, NoAnswerFor20SecondsGivesTheNoticeAndItsRetryWorks) {
    // The peer accepts the record and returns an empty list, so the connection stays open and only
    // the clock can end the wait.
    server.SetScript([](const LoginPeer::Request&) { return std::vector<LoginPeer::Reply>{}; });
    launch();
    ASSERT_TRUE(runUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 21));
    EXPECT_GE(lm::Stage::instance().getClock().now(), 20.0);
    // The clock starts anew with each test, so it also counts the frames before the wait began;
    // 0.2 s, or 12 frames, leaves room for them.
    EXPECT_LT(lm::Stage::instance().getClock().now(), 20.2);
    EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("login_load_tips1"));
    // Once only.
    wait(1);
    EXPECT_EQ(journalCount("login", "event", "no answer"), 1u);

    server.SetScript(nullptr);  // the server answers again
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnTimeout));
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    ASSERT_TRUE(runUntil(inLobby, 8));
    EXPECT_EQ(server.RequestCount(), 2u);
    // The retry reconnected without a second SDK login.
    EXPECT_EQ(platform::JavaSide::instance().log().count("loginView"), 1u);
}

// The server's answers that stop the login, each in the shared dialog with its button.
TEST_F(LoginFlowTest, StoppingAnswersShowTheirDialog) {
    // An empty text marks the case whose dialog falls back to a string of the app, because its
    // reply brings no text of its own.
    struct Case {
        uint32_t cmd;
        peer::Bytes data;
        std::string text;
        int button;
    };
    const std::vector<Case> cases = {
        {1100, LoginPeer::TextReply("Back at noon"), "Back at noon", LoginLoadingLayer::kBtnStopped},
        {1106, LoginPeer::TextReply("Barred for cheating"), "Barred for cheating", LoginLoadingLayer::kBtnBarred},
        {1103, peer::Bytes(4, 0), "", LoginLoadingLayer::kBtnReply1103},
        {1101, LoginPeer::VersionReply(2, "9.0", "Please update", "http://example.invalid/n.apk"), "Please update",
         LoginLoadingLayer::kBtnUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        TearDown();
        SetUp();
        // Copied out of the loop's case so that the script holds its own command and data.
        const uint32_t cmd = c.cmd;
        const peer::Bytes data = c.data;
        server.SetScript([cmd, data](const LoginPeer::Request&) { return std::vector<LoginPeer::Reply>{{cmd, data}}; });
        launch();
        ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 6));
        const std::string want =
            c.text.empty() ? ResourceLoader::getInstance()->getStringByKey("login_load_tips2") : c.text;
        EXPECT_EQ(dialogText(), want);
        EXPECT_NE(lm::TestKit::findByTag(ComDialog::getInstance()->getFrame(), c.button), nullptr);
        EXPECT_FALSE(inLobby());
        // No second dialog and no notice: the status was answered.
        wait(21);
        EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
        EXPECT_EQ(journalCount("login", "event", "dialog"), 1u);
    }
}

// Quitting has two sides that must both happen: the stage ends and the Java activity is asked to
// exit.
TEST_F(LoginFlowTest, BarredUserQuitsThroughTheButton) {
    server.SetScript([](const LoginPeer::Request&) {
        return std::vector<LoginPeer::Reply>{{1106, LoginPeer::TextReply("Barred")}};
    });
    launch();
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 6));
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnBarred));
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
    EXPECT_TRUE(platform::JavaSide::instance().activity().exitRequested());
}

// A server that offers a forced update and signs the user in all the same: the update
// stands, the old version does not reach the lobby.
TEST_F(LoginFlowTest, AForcedUpdateStandsWhenTheSessionFollows) {
    server.SetScript([](const LoginPeer::Request& request) {
        // The update offer goes first and the session last, so the login has every reply it would
        // need to enter the lobby while the dialog is open.
        std::vector<LoginPeer::Reply> replies{
            {1101, LoginPeer::VersionReply(2, "9.0", "Please update", "http://example.invalid/n.apk")}};
        for (const LoginPeer::Reply& r : LoginPeer::DefaultReplies(request)) replies.push_back(r);
        return replies;
    });
    launch();
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 6));
    EXPECT_EQ(dialogText(), "Please update");
    EXPECT_NE(lm::TestKit::findByTag(ComDialog::getInstance()->getFrame(), LoginLoadingLayer::kBtnUpdate), nullptr);
    // At about ten replies a second, 3 s is enough for the default replies behind the offer to be
    // handled.
    wait(3);
    EXPECT_FALSE(inLobby());
}

TEST_F(LoginFlowTest, ForcedUpdateDownloadsThroughTheJavaSide) {
    server.SetScript([](const LoginPeer::Request&) {
        return std::vector<LoginPeer::Reply>{
            {1101, LoginPeer::VersionReply(2, "9.0", "Please update", "http://example.invalid/n.apk")}};
    });
    // startUpdate() reads this list when the button is tapped, so it has to be set before that.
    // Each state arrives as its own answer, 40 and then 100.
    platform::JavaSide::instance().updater().script().states = {40, 100};
    launch();
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 6));
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnUpdate));
    const platform::CallLog& java = platform::JavaSide::instance().log();
    ASSERT_EQ(java.count("startUpdate"), 1u);
    // The address from the server's reply must reach the Java side unchanged and as the sole
    // argument.
    EXPECT_EQ(java.last("startUpdate").args, std::vector<std::string>{"http://example.invalid/n.apk"});
    ASSERT_NE(find("updateView"), nullptr);
    // The label follows the last state, so 100 has to read "100.00%".
    ASSERT_TRUE(runUntil([] { return lm::TestKit::textOf(find("updatePercent")) == "100.00%"; }, 3));
    EXPECT_FALSE(inLobby());
}

TEST_F(LoginFlowTest, ReLoginConnectsWithoutTheSdk) {
    launch();
    ASSERT_TRUE(runUntil(inLobby, 8));
    // The frame after this call lets the new scene take the stage; the login layer is looked up in
    // the running scene.
    EventController::getInstance()->reEnterMainScene();
    lm::TestKit::frame();
    ASSERT_NE(loginLayer(), nullptr);
    EXPECT_TRUE(loginLayer()->isReLogin());
    // inLobby() also needs the login layer to be gone, so it holds again only after the second
    // login is through.
    ASSERT_TRUE(runUntil(inLobby, 8));
    EXPECT_EQ(server.RequestCount(), 2u);
    // Two requests but one SDK login: the second sign-in uses the SDK result of the first.
    EXPECT_EQ(platform::JavaSide::instance().log().count("loginView"), 1u);
}

TEST_F(LoginFlowTest, AFailedSdkLoginOffersToRunItAgain) {
    // Must come before launch(), because the helper copies its scripted result when the login is
    // asked for.
    platform::JavaSide::instance().sdk().failLogin(3);
    launch();
    ASSERT_TRUE(runUntil([] { return ComDialog::getInstance()->isShown(); }, 2));
    EXPECT_EQ(server.RequestCount(), 0u);
    // The dialog stays until answered: no notice replaces it.
    wait(21);
    EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
    // Only the SDK helper is reset. Resetting the whole Java side would clear the call log too,
    // and the count of two at the end needs the first login in it.
    platform::JavaSide::instance().sdk().reset();
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnSdkFailed));
    ASSERT_TRUE(runUntil(inLobby, 8));
    EXPECT_EQ(platform::JavaSide::instance().log().count("loginView"), 2u);
}

}  // namespace

namespace {

// The first login's room list has no nine-seat room; the second one has.
TEST_F(LoginFlowTest, ASecondLoginReopensATableSizeTheFirstLacked) {
    server.SetScript([](const LoginPeer::Request& r) {
        std::vector<LoginPeer::Reply> replies = LoginPeer::DefaultReplies(r);
        // Relies on the room list being the second default reply. The new record holds a single
        // six-seat room, and the replies around it stay as they are.
        replies[1].data = LoginPeer::RoomRecord(
            0, 1, 101, 12, "Beginners 6",
            "{\"people\":6,\"xm\":50,\"dm\":100,\"sg\":2000,\"mg\":20000,\"eg\":2000,\"ug\":0,\"dg\":0}");
        return replies;
    });
    launch();
    ASSERT_TRUE(runUntil(inLobby, 8));
    GameData* g = GameData::getInstance();
    // Type 0 is the six-seat table and type 1 the nine-seat one, so after this list only type 1 is
    // closed.
    EXPECT_FALSE(g->isPeopeTypeClose(0));
    EXPECT_TRUE(g->isPeopeTypeClose(1));

    server.SetScript(nullptr);  // the default list: six and nine seats
    EventController::getInstance()->reEnterMainScene();
    lm::TestKit::frame();
    ASSERT_TRUE(runUntil(inLobby, 8));
    // Shows that the rooms checked next come from a second login. The pointer g is used again too,
    // so a re-login has to keep the same GameData.
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(g->getNormalRoomNum(1, 0), 1);
    EXPECT_FALSE(g->isPeopeTypeClose(0));
    EXPECT_FALSE(g->isPeopeTypeClose(1));
}

}  // namespace
