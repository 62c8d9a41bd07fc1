#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/EventController.h"
#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "core/ResourceLoader.h"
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
#include "peer/frame/PeerConnection.h"
#include "state/GameData.h"
#include "table/logic/CGameHeart.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// A game server that closes the connection after the table login and before
// its answer: the table shows the network failure at once, not never.
namespace {

// Test settings only.
const char kBuiltinKey[] = "CloseLoopKey-builtin-for-tests";
const char kSessionKey[] = "9f8e7d6c5b4a39281706f5e4d3c2b1a0";

class GameCloseLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Prefs::instance().setPath(::testing::TempDir() + "close_prefs_" + std::to_string(::getpid()) + ".txt");
        lm::Stage::instance().setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
        DravoGameLogic::desInstance();
        GameData::desInstance();
        CGameTableLink::reset();
        lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml");
        lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml");
        scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        lm::TestKit::frame();

        frames.On(DravoGameMsg::REQ_LOGIN, [this](peer::PeerConnection& c, const peer::Frame&) {
            ++logins;
            c.Close();
        });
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
        frames.Stop();
        EventController::getInstance()->stopEventTimer();
        NotificationWrapper::getInstance()->unregisterNotificationListener(EventController::getInstance());
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        DravoGameLogic::desInstance();
        CGameTableLink::reset();
        GameData::desInstance();
        DataStatistics::cleanup();
        Audio::desInstance();
        lm::FrameCache::instance().removeAllFrames();
    }
    // Frames of 0.05 s with a short real pause, until pred holds or clockSeconds pass.
    static bool runUntil(const std::function<bool()>& pred, double clockSeconds) {
        for (double t = 0; t < clockSeconds; t += 0.05) {
            if (pred()) return true;
            lm::TestKit::advance(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
    std::string failureText() const { return ResourceLoader::getInstance()->getStringByKey("game_network_fail_tip"); }
    bool dialogShown() const { return lm::TestKit::dump(scene).find(failureText()) != std::string::npos; }

    peer::FramePeer frames{kBuiltinKey};
    std::atomic<int> logins{0};
    lm::Scene* scene = nullptr;
    DravoGameLayer* layer = nullptr;
    SocketWrapper* sw = nullptr;
};

TEST_F(GameCloseLoopback, ACloseAfterTheTableLoginShowsTheFailureAtOnce) {
    ASSERT_FALSE(failureText().empty());
    layer = DravoGameLayer::createTable();
    ASSERT_NE(layer, nullptr);
    layer->retain();
    scene->addChild(layer, 0, 5);
    ASSERT_TRUE(runUntil([&] { return logins.load() == 1; }, 5));
    const double sent = lm::Stage::instance().getClock().now();
    ASSERT_TRUE(runUntil([&] { return dialogShown(); }, 5));
    EXPECT_LT(lm::Stage::instance().getClock().now() - sent, 1.0);
    EXPECT_EQ(DravoGameLogic::getInstance()->getLastPrompt(), failureText());
    // Once only, and the keep-alive never started.
    runUntil([] { return false; }, 2);
    EXPECT_FALSE(layer->getGameHeart() && layer->getGameHeart()->isTicking());
}

}  // namespace
