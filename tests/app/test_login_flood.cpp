#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "net/MsgControl.h"
#include "peer/frame/FrameFlood.h"
#include "state/MatchRoomInfo.h"
#include "state/NormalRoomInfo.h"
#include "support/ProcessMemory.h"
#include "test_login_fixture.h"

namespace {

using peer::FrameFlood;
using peer::LoginPeer;

constexpr size_t kMemoryBound = 128u << 20;

// Frames of the clock with a real pause of pauseMs each, until pred holds or
// clockSeconds have passed.
bool runPaced(const std::function<bool()>& pred, double clockSeconds, int pauseMs) {
    for (double t = 0; t < clockSeconds; t += 1.0 / 60) {
        if (pred()) return true;
        lm::TestKit::frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return pred();
}

// A hostile login server floods the connection right after the login record:
// whatever the frames, the connection is cut, the memory stays bounded and the
// login screen offers the retry.
TEST_F(LoginFlowTest, EveryFloodIsCutWithBoundedMemoryAndTheRetryOffered) {
    struct Case {
        const char* name;
        FrameFlood::Shape shape;
        size_t count;
        const char* cutBy;  // the journal entry of the cut, or null when the frame cutter closes it
        int pauseMs;        // real time per frame: the large frames need more to pass the queue's bound
    };
    const std::vector<Case> cases = {
        {"1 M small valid frames", FrameFlood::kSmall, 1000000, "flood", 1},
        {"CRC-valid frames whose length overruns the body", FrameFlood::kOverrun, 1000000, "malformed", 1},
        {"60 KB frames", FrameFlood::kLargest, 20000, "flood", 8},
        {"4,000 junk frames", FrameFlood::kJunk, 4000, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Case flood = c;
        server.SetScript([flood](const LoginPeer::Request&) {
            return std::vector<LoginPeer::Reply>{LoginPeer::Flood(flood.shape, flood.count)};
        });
        PeakMemory memory;
        launch();
        ASSERT_TRUE(runPaced([] { return ComDialog::getInstance()->isShown(); }, 15, c.pauseMs));
        memory.stop();
        std::printf("%s: heap %zu KB at the start, peak %zu KB\n", c.name, memory.start() >> 10, memory.peak() >> 10);
        EXPECT_LT(memory.peak(), kMemoryBound);
        EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("login_load_tips1"));
        EXPECT_NE(lm::TestKit::findByTag(ComDialog::getInstance()->getFrame(), LoginLoadingLayer::kBtnTimeout),
                  nullptr);
        EXPECT_EQ(journalCount("login", "event", "connection closed"), 1u);
        EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
        EXPECT_EQ(journalCount("close", "conn", "login"), 1u);
        if (c.cutBy) EXPECT_EQ(journalCount(c.cutBy, "conn", "login"), 1u);
        EXPECT_LE(MsgControl::getInstance()->queuedBinary(), 1u);
        // The retry signs in against a server that answers again.
        server.SetScript(nullptr);
        ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnTimeout));
        ASSERT_TRUE(runUntil(inLobby, 8));
    }
}

}  // namespace

namespace {

// The room ids of the normal rooms and the tournament rooms, as the lobby sees them.
std::vector<int> roomIds() {
    GameData* g = GameData::getInstance();
    std::vector<int> ids;
    std::map<int, NormalRoomInfo*> rooms = g->getNormalRoomMap();
    for (auto& kv : rooms) {
        ids.push_back(kv.first);
        kv.second->release();
    }
    ids.push_back(-1);
    for (MatchRoomInfo* m : g->getMatchRoomInfo()) ids.push_back(m->getGameId());
    return ids;
}

// Rooms belong to the login: a server that keeps sending 1104 after the session
// reply changes none of them.
TEST_F(LoginFlowTest, ARoomListAfterTheSessionChangesNoRooms) {
    server.SetScript([](const LoginPeer::Request& request) {
        std::vector<LoginPeer::Reply> replies = LoginPeer::DefaultReplies(request);
        const peer::Bytes late = LoginPeer::RoomRecord(0, 1, 777, 3, "Late", "{\"people\":5,\"eg\":1}");
        for (int i = 0; i < 3; ++i) replies.push_back({1104, late});
        return replies;
    });
    launch();
    ASSERT_TRUE(runUntil(inLobby, 8));
    ASSERT_TRUE(runUntil([] { return journalCount("login", "event", "late rooms") == 3; }, 2));
    EXPECT_EQ(roomIds(), (std::vector<int>{101, 102, 201, -1, 30}));
    EXPECT_EQ(GameData::getInstance()->getNormalRoomInfoByGameId(777), nullptr);
    EXPECT_EQ(GameData::getInstance()->getNormalRoomNum(0, 0), 1);
}

// 301 replies arriving together take 30 s to be handed out at the dispatcher's
// pace: the server did answer, so no "no answer" notice comes at 20 s, and the
// lobby opens once the session reply has had its turn.
TEST_F(LoginFlowTest, ALongAnswerStillQueuedGetsNoNoAnswerNotice) {
    server.SetScript([](const LoginPeer::Request& request) {
        std::vector<LoginPeer::Reply> replies;
        const peer::Bytes user = LoginPeer::UserReply(9, "Queue", 1, 2, 3, 400, 5, 1, 0);
        for (int i = 0; i < 300; ++i) replies.push_back({1102, user});
        const std::vector<LoginPeer::Reply> normal = LoginPeer::DefaultReplies(request);
        replies.push_back(normal.back());  // the session, last
        return replies;
    });
    launch();
    ASSERT_TRUE(runUntil([&] { return MsgControl::getInstance()->queuedBinary() >= 250; }, 5));
    ASSERT_TRUE(runUntil(inLobby, 40));
    EXPECT_GT(lm::Stage::instance().getClock().now(), 20.0);
    EXPECT_EQ(journalCount("login", "event", "no answer"), 0u);
    EXPECT_EQ(journalCount("login", "event", "dialog"), 0u);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
}

}  // namespace
