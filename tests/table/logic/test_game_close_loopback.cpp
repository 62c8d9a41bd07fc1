#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TableLoopFixture.h"
#include "app/EventController.h"
#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "core/ResourceLoader.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/frame/FrameFlood.h"
#include "peer/frame/FramePeer.h"
#include "peer/frame/PeerConnection.h"
#include "state/GameData.h"
#include "support/ProcessMemory.h"
#include "table/logic/CGameHeart.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// A game server that closes the connection after the table login and before
// its answer, or floods it: the table shows the network failure at once, not never.
namespace {

class GameCloseLoopback : public TableLoopFixture {
protected:
    GameCloseLoopback() : TableLoopFixture("close") {}
    void SetUp() override {
        logins = 0;
        frames.On(DravoGameMsg::REQ_LOGIN, [this](peer::PeerConnection& c, const peer::Frame&) {
            ++logins;
            answerLogin(c);
        });
        TableLoopFixture::SetUp();
        lm::Journal::instance().clear();
    }
    // Frames of 0.05 s with a real pause of pauseMs each, until pred holds or clockSeconds pass.
    static bool runUntil(const std::function<bool()>& pred, double clockSeconds, int pauseMs = 2) {
        for (double t = 0; t < clockSeconds; t += 0.05) {
            if (pred()) return true;
            lm::TestKit::advance(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
        return pred();
    }
    static size_t journalCount(const std::string& kind, const std::string& conn) {
        size_t n = 0;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != kind) continue;
            for (const lm::Journal::Field& f : e.fields)
                if (f.key == "conn" && !f.value.isInt && f.value.s == conn) ++n;
        }
        return n;
    }
    std::string failureText() const { return ResourceLoader::getInstance()->getStringByKey("game_network_fail_tip"); }
    bool dialogShown() const { return lm::TestKit::dump(scene).find(failureText()) != std::string::npos; }

    std::atomic<int> logins{0};
    // What the server does with the table login (on the peer's thread): close by default.
    std::function<void(peer::PeerConnection&)> answerLogin = [](peer::PeerConnection& c) { c.Close(); };
};

TEST_F(GameCloseLoopback, ACloseAfterTheTableLoginShowsTheFailureAtOnce) {
    ASSERT_FALSE(failureText().empty());
    enterTable();
    ASSERT_TRUE(runUntil([&] { return logins.load() == 1; }, 5));
    const double sent = lm::Stage::instance().getClock().now();
    ASSERT_TRUE(runUntil([&] { return dialogShown(); }, 5));
    EXPECT_LT(lm::Stage::instance().getClock().now() - sent, 1.0);
    EXPECT_EQ(DravoGameLogic::getInstance()->getLastPrompt(), failureText());
    // Once only, and the keep-alive never started.
    runUntil([] { return false; }, 2);
    EXPECT_FALSE(layer->getGameHeart() && layer->getGameHeart()->isTicking());
}

// The same server floods the game connection after the table login instead:
// whatever the frames, the connection is cut on the task thread's frame stream,
// memory stays bounded and the table shows the network failure.
TEST_F(GameCloseLoopback, EveryFloodAfterTheTableLoginIsCutWithBoundedMemoryAndTheFailureShown) {
    using peer::FrameFlood;
    struct Case {
        const char* name;
        FrameFlood::Shape shape;
        size_t count;
        const char* cutBy;  // the journal entry of the cut, or null when the frame stream stops
        int pauseMs;        // real time per frame: the large frames need more to pass the queue's bound
    };
    const std::vector<Case> cases = {
        {"1 M small valid frames", FrameFlood::kSmall, 1000000, "flood", 2},
        {"CRC-valid frames whose length overruns the body", FrameFlood::kOverrun, 1000000, "malformed", 2},
        {"60 KB frames", FrameFlood::kLargest, 20000, "flood", 25},
        {"4,000 junk frames", FrameFlood::kJunk, 4000, nullptr, 2},
    };
    const size_t kMemoryBound = 128u << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Case flood = c;
        answerLogin = [flood](peer::PeerConnection& connection) {
            FrameFlood::Send(connection, flood.shape, flood.count);
        };
        PeakMemory memory;
        enterTable();
        ASSERT_TRUE(runUntil([&] { return logins.load() == 1; }, 5));
        ASSERT_TRUE(runUntil([&] { return dialogShown(); }, 60, c.pauseMs));
        memory.stop();
        std::printf("%s: heap %zu KB at the start, peak %zu KB\n", c.name, memory.start() >> 10, memory.peak() >> 10);
        EXPECT_LT(memory.peak(), kMemoryBound);
        EXPECT_EQ(DravoGameLogic::getInstance()->getLastPrompt(), failureText());
        EXPECT_EQ(journalCount("close", "game"), 1u);
        if (c.cutBy) EXPECT_EQ(journalCount(c.cutBy, "game"), 1u);
        EXPECT_LE(MsgControl::getInstance()->queuedBinary(), 1u);
        EXPECT_FALSE(layer->getGameHeart() && layer->getGameHeart()->isTicking());
        EXPECT_FALSE(sw->isGameConnected());
    }
}

}  // namespace
