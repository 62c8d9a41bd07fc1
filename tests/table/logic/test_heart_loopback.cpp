#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/DravoConfig.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/frame/FramePeer.h"
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "table/logic/CGameHeart.h"
#include "table/wire/DravoGameMsg.h"

namespace {

// Test settings only.
const char kBuiltinKey[] = "HeartLoopKey-builtin-for-tests";
const char kSessionKey[] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Starts the keep-alive on 3005 and hands it every 100, as the table does.
class HeartOwner : public lm::Node {
public:
    void onMessage(lm::Object* o) {
        const CCProtocol* p = static_cast<CCProtocol*>(o);
        commands.push_back(p->getCommand());
        if (p->getCommand() == 3005) heart->start();
        if (p->getCommand() == 100) {
            EXPECT_EQ(p->getDataLength(), 0u);
            heart->receiveHeart();
        }
    }
    void displayGameCloseDialog(const std::string& text) { closed.push_back(text); }
    size_t count(unsigned command) const {
        size_t n = 0;
        for (unsigned c : commands) n += c == command;
        return n;
    }
    CGameHeart* heart = nullptr;
    std::vector<unsigned> commands;
    std::vector<std::string> closed;
};

class HeartLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Stage::instance().setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        lm::TestKit::frame();

        table.SetScript(peer::TableScript());  // a table with nobody to play against
        ASSERT_TRUE(frames.Start());
        DravoConfig* config = DravoConfig::getInstance();
        config->setReleaseMode(0);
        config->setBuiltInKey(kBuiltinKey);
        config->setLoginServerIP("127.0.0.1");
        config->setLoginServerPort(frames.port());
        peer::Bytes session(37, 0);
        session[0] = 1;
        std::copy(kSessionKey, kSessionKey + 32, session.begin() + 4);
        GameData::getInstance()->getLoginReplyBlock().storeReply(1105, session.data(), session.size());

        owner = new HeartOwner();
        owner->autorelease();
        scene->addChild(owner);
        owner->heart = CGameHeart::create();  // the default sender: the table's request on the game connection
        owner->heart->setParentLayer(owner);
        owner->addChild(owner->heart);

        sw = SocketWrapper::getInstance();
        sw->initialization();
        sw->startSendTimer();
        MsgControl::getInstance()->startControlTimer();
        for (int id : {3005, 100})
            MsgControl::getInstance()->regMsgCallback(id, owner, protocol_selector(HeartOwner::onMessage));
        sw->setGameKeySwitch([](const CCProtocol& m, std::string& key) {
            if (m.getCommand() != 3005 || m.getDataLength() < 17 || m.getData()[16] == 0) return false;
            key = kSessionKey;
            return true;
        });
    }
    void TearDown() override {
        SocketWrapper::desInstance();
        MsgControl::getInstance()->unregCallbackForTarget(owner);
        MsgControl::desInstance();
        table.Stop();
        frames.Stop();
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
    }
    // Short steps of the manual clock until pred holds (the bytes travel in real time).
    bool TickUntil(const std::function<bool()>& pred) {
        return WaitFor([&] {
            lm::TestKit::advance(0.05);
            return pred();
        });
    }

    peer::FramePeer frames{kBuiltinKey};
    peer::TablePeer table{frames};
    lm::Scene* scene = nullptr;
    HeartOwner* owner = nullptr;
    SocketWrapper* sw = nullptr;
};

TEST_F(HeartLoopback, KeepAliveUnderTheSessionKeyAnsweredByThePeer) {
    sw->gameConnect(GAME_CONNECT_DRAVO);
    ASSERT_TRUE(WaitFor([&] { return sw->isGameConnected(); }));
    TableLoginEntry entry;
    entry.entryGameRoom = true;
    entry.enterGameId = 101;
    const TableRequest login = DravoGameMsg::sendLoginMsg(kSessionKey, entry);
    ASSERT_TRUE(sw->gameSendMsg(login.type, login.command, reinterpret_cast<const char*>(login.data.data()),
                                static_cast<unsigned>(login.data.size())));

    // 3005 starts it: the first request goes out at once, under the session key.
    ASSERT_TRUE(TickUntil([&] { return owner->count(3005) == 1; }));
    ASSERT_TRUE(table.WaitRequests(100, 1));
    ASSERT_TRUE(TickUntil([&] { return owner->count(100) == 1; }));
    EXPECT_EQ(owner->heart->getSentCount(), 1);

    // Thirty ticks run the send count down without a request; the next sends.
    while (owner->heart->getSendCount() > 0) lm::TestKit::advance(0.05);
    EXPECT_EQ(owner->heart->getSentCount(), 1) << "not at 30 s";
    lm::TestKit::advance(1.0);
    EXPECT_EQ(owner->heart->getSentCount(), 2) << "at 31 s";
    ASSERT_TRUE(table.WaitRequests(100, 2));
    ASSERT_TRUE(TickUntil([&] { return owner->count(100) == 2; }));
    EXPECT_EQ(owner->heart->getReceiveCount(), CGameHeart::kReceiveCount);

    for (const auto& r : table.Requests(100)) EXPECT_TRUE(r.ok()) << r.problem;
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];
    EXPECT_TRUE(owner->closed.empty());
}

// An answer behind a burst of 700 other replies counts when it arrives, not when
// the dispatcher (one message per 0.1 s) reaches it 70 s later: the table stays.
TEST_F(HeartLoopback, AnAnswerBehind700QueuedRepliesCountsAtOnce) {
    table.SetHeartBurst(3999, 700);  // a reply nobody handles
    sw->gameConnect(GAME_CONNECT_DRAVO);
    ASSERT_TRUE(WaitFor([&] { return sw->isGameConnected(); }));
    TableLoginEntry entry;
    entry.entryGameRoom = true;
    entry.enterGameId = 101;
    const TableRequest login = DravoGameMsg::sendLoginMsg(kSessionKey, entry);
    ASSERT_TRUE(sw->gameSendMsg(login.type, login.command, reinterpret_cast<const char*>(login.data.data()),
                                static_cast<unsigned>(login.data.size())));
    ASSERT_TRUE(TickUntil([&] { return owner->count(3005) == 1; }));
    ASSERT_TRUE(WaitFor([&] { return sw->gameHeartAnswers() == 1; }));
    EXPECT_GE(MsgControl::getInstance()->queuedBinary(), 600u);
    EXPECT_EQ(owner->count(100), 0u);
    lm::TestKit::advance(1.0);
    EXPECT_EQ(owner->heart->getReceiveCount(), CGameHeart::kReceiveCount - 1);

    // Past the 60 s of the receive count, with the burst still draining.
    for (int i = 0; i < 650; ++i) {
        lm::TestKit::advance(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(MsgControl::getInstance()->queuedBinary(), 0u);
    EXPECT_EQ(owner->count(100), 0u);  // the handler has not seen one yet
    EXPECT_FALSE(owner->heart->hasFailed());
    EXPECT_TRUE(owner->closed.empty());
    EXPECT_EQ(owner->heart->getSentCount(), 3);  // at 0, 31 and 62 s
    EXPECT_GE(sw->gameHeartAnswers(), 2u);
}

}  // namespace
