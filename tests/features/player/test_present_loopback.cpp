#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <cjson/cJSON.h>

#include "app/EventController.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "features/player/CGamePlyerInfoLayer.h"
#include "features/player/CGamePresentSend.h"
#include "lm/FrameCache.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "peer/frame/FramePeer.h"
#include "peer/lobby/LobbyReplies.h"
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// Presents against the test peer's table server over loopback: a present from the card
// is paid and comes back to every player as 4071; a wrong sender is the client's fault.

namespace {

// Test settings only.
const char kBuiltinKey[] = "PresentLoopKey-builtin-for-tests";
const char kSessionKey[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 8000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class PresentLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Prefs::instance().setPath(::testing::TempDir() + "present_loop_prefs_" + std::to_string(::getpid()) +
                                      ".txt");
        lm::Stage::instance().setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        DravoGameLogic::desInstance();
        GameData::desInstance();
        UserData::desInstance();
        DataStatistics::cleanup();
        CGameTableLink::reset();
        lm::FrameCache::instance().removeAllFrames();
        lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml");
        lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml");
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        lm::TestKit::frame();

        ASSERT_TRUE(frames.Start());
        DravoConfig* config = DravoConfig::getInstance();
        config->setReleaseMode(0);
        config->setBuiltInKey(kBuiltinKey);
        config->setLoginServerIP("127.0.0.1");
        config->setLoginServerPort(frames.port());
        peer::Bytes session(37, 0);
        session[0] = 1;
        std::copy(kSessionKey, kSessionKey + 32, session.begin() + 4);
        GameData* gd = GameData::getInstance();
        gd->getLoginReplyBlock().storeReply(1105, session.data(), session.size());
        gd->normalEntrySetting();
        gd->setEntryGameRoom(true);
        gd->setEnterGameID(101);
        gd->setNewHandTeach(false);
        UserData::getInstance()->setId(1);

        sw = SocketWrapper::getInstance();
        sw->initialization();
        sw->startSendTimer();
        MsgControl::getInstance()->startControlTimer();
        EventController::getInstance()->startEventTimer();
    }
    void TearDown() override {
        if (layer && layer->getParent()) layer->removeFromParent();
        if (layer) layer->release();
        layer = nullptr;
        SocketWrapper::desInstance();
        MsgControl::desInstance();
        table.Stop();
        frames.Stop();
        EventController::getInstance()->stopEventTimer();
        NotificationWrapper::getInstance()->unregisterNotificationListener(EventController::getInstance());
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        DravoGameLogic::desInstance();
        CGameTableLink::reset();
        GameData::desInstance();
        UserData::desInstance();
        DataStatistics::cleanup();
        lm::FrameCache::instance().removeAllFrames();
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    void enter(const peer::TableScript& script) {
        table.SetScript(script);
        layer = DravoGameLayer::createTable();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        scene->addChild(layer, 0, 5);
    }
    bool tickUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return WaitFor(
            [&] {
                lm::TestKit::advance(0.05);
                return pred();
            },
            timeoutMs);
    }
    DravoGameLogic* logic() const { return DravoGameLogic::getInstance(); }
    // Enters and waits until the local player and another sit; returns the other's id.
    int32_t seatedOther() {
        enter(peer::TableScript::Showdown3());
        int32_t other = 0;
        tickUntil([&] {
            DravoGameLogic* l = DravoGameLogic::peekInstance();
            if (!l || !l->isMeOnDesk()) return false;
            for (int v = 1; v < l->getMaxPlayerNum() && !other; ++v) other = l->getUserIdByViewId(v);
            return other != 0;
        });
        return other;
    }

    peer::FramePeer frames{kBuiltinKey};
    peer::TablePeer table{frames};
    lm::Scene* scene = nullptr;
    SocketWrapper* sw = nullptr;
    DravoGameLayer* layer = nullptr;
    std::vector<std::string> problems;
};

}  // namespace

TEST_F(PresentLoopback, ACardPresentComesBackAsItsFlight) {
    const int32_t other = seatedOther();
    ASSERT_NE(other, 0);
    const std::string reply =
        peer::LobbyReplies::Record("getUserInfoRsp", "{\"friendUserID\":" + std::to_string(other) + "}");
    cJSON* root = cJSON_Parse(reply.c_str());
    logic()->userInfoRspGetJson(root);
    cJSON_Delete(root);
    layer->displayPlayerInfo();
    auto* card = dynamic_cast<CGamePlyerInfoLayer*>(layer->getChildByTag(102));
    ASSERT_NE(card, nullptr);
    card->setSelGift(0);
    card->buyGiftCallBack(nullptr);
    ASSERT_TRUE(table.WaitRequests(4070, 1));
    EXPECT_EQ(table.Requests(4070)[0].ints, (std::vector<int32_t>{1, other, 1}));
    const int tag = CGamePresentSend::flightTag(1, 0);
    EXPECT_TRUE(tickUntil([&] { return layer->getPresentSend()->getChildByTag(tag) != nullptr; })) << "no 4071";
    problems = table.Problems();
}

TEST_F(PresentLoopback, AWrongSenderIsReported) {
    const int32_t other = seatedOther();
    ASSERT_NE(other, 0);
    logic()->sendRequest(DravoGameMsg::sendPresentMsg(kSessionKey, 999, other, 0, true));
    ASSERT_TRUE(table.WaitRequests(4070, 1));
    ASSERT_TRUE(WaitFor([&] { return !table.Problems().empty(); }));
    EXPECT_NE(table.Problems().front().find("sender 999"), std::string::npos) << table.Problems().front();
}
