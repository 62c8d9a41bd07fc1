#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/EventController.h"
#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "features/match/CGameRoomLayer.h"
#include "features/match/CGameRoomView.h"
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
#include "peer/table/TablePeer.h"
#include "state/GameData.h"
#include "state/GameRoomInfo.h"
#include "state/UserData.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

namespace tableloop {

// Test settings only.
inline constexpr char kBuiltinKey[] = "TableLoopKey-builtin-for-tests";
inline constexpr char kSessionKey[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// Waits in real time, while the bytes travel, until pred holds.
inline bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 8000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tableloop

// The table against a test server over loopback: a signed-in session whose login server is
// the fixture's frame peer (commands it should answer are registered before SetUp starts it),
// the table's sheets, the socket layer with its timers, and their teardown in order. The
// settings the table writes go to a file of this process, named by `prefsName`.
class TableLoopFixture : public ::testing::Test {
protected:
    explicit TableLoopFixture(const char* prefsName) : m_prefsName(prefsName) {}

    void SetUp() override {
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Prefs::instance().setPath(::testing::TempDir() + m_prefsName + "_prefs_" + std::to_string(::getpid()) +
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
        config->setBuiltInKey(tableloop::kBuiltinKey);
        config->setLoginServerIP("127.0.0.1");
        config->setLoginServerPort(frames.port());
        peer::Bytes session(37, 0);
        session[0] = 1;
        std::copy(tableloop::kSessionKey, tableloop::kSessionKey + 32, session.begin() + 4);
        GameData* gd = GameData::getInstance();
        gd->getLoginReplyBlock().storeReply(1105, session.data(), session.size());
        gd->normalEntrySetting();
        gd->setEntryGameRoom(true);
        gd->setEnterGameID(101);
        gd->setNewHandTeach(false);
        // The peer's "Beginners 6", which the room choice offers before joining.
        GameRoomInfo room;
        room.kind = GameRoomInfo::kNormal;
        room.gameId = 101;
        room.level = 1;
        room.json = "{\"people\":6,\"xm\":50,\"dm\":100,\"sg\":0,\"mg\":10000,\"eg\":1}";
        gd->addRoomInfo(&room);
        gd->normalRoomStatistic();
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
        stopSides();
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
        // The table's sounds start Audio's preload thread: joined here, not left running.
        Audio::desInstance();
        lm::FrameCache::instance().removeAllFrames();
    }
    // The sides registered on the frame peer stop before it does.
    virtual void stopSides() {}

    // The table layer of the scene flow, kept for the checks after the table has ended.
    // Entered as from the room list, it connects once the entered room's tile is taken.
    void enterTable() {
        layer = DravoGameLayer::createTable();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        scene->addChild(layer, 0, 5);
        if (GameData::getInstance()->getEntryGameRoom()) takeRoomTile(GameData::getInstance()->getEnterGameID());
    }
    // Taps the room choice's tile of that room, as a person would.
    void takeRoomTile(int gameId) {
        auto* room = dynamic_cast<CGameRoomLayer*>(layer->getChildByTag(CGameRoomLayer::kTableTag));
        ASSERT_NE(room, nullptr) << "no room choice before joining";
        for (int i = 0; i < 3; ++i) {
            CGameRoomView* tile = room->getTile(i);
            if (tile && tile->isVisible() && tile->getGameId() == gameId) {
                ASSERT_TRUE(lm::TestKit::tapNode(tile));
                return;
            }
        }
        FAIL() << "no tile of room " << gameId;
    }

    peer::FramePeer frames{tableloop::kBuiltinKey};
    lm::Scene* scene = nullptr;
    SocketWrapper* sw = nullptr;
    DravoGameLayer* layer = nullptr;

private:
    std::string m_prefsName;
};

// The same against the test peer's table server, which plays the script it is given.
class TablePeerLoopFixture : public TableLoopFixture {
protected:
    using TableLoopFixture::TableLoopFixture;

    void stopSides() override { table.Stop(); }
    void enter(const peer::TableScript& script) {
        table.SetScript(script);
        enterTable();
    }

    // Steps of the manual clock while the bytes travel; on the local player's first turn it
    // goes all-in.
    bool tickAllIn(const std::function<bool()>& pred, int timeoutMs = 15000) {
        return tableloop::WaitFor(
            [&] {
                lm::TestKit::advance(0.05);
                DravoGameLogic* l = DravoGameLogic::peekInstance();
                if (l && l->isMyTurn() && !allInSent) {
                    allInSent = true;
                    l->sendRequest(
                        DravoGameMsg::sendGameOperateMsg(tableloop::kSessionKey, l->getMyChairID(), 0x10, 0));
                }
                return pred();
            },
            timeoutMs);
    }

    peer::TablePeer table{frames};
    bool allInSent = false;
};
