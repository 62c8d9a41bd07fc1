#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CardFrames.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/HttpDownLoad.h"
#include "state/GameData.h"
#include "support/TestAssets.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/MSG_GameStart.h"
#include "table/wire/TableConst.h"

// A running scene holding the table layer stand-in with its seat manager, the
// seat sheet loaded and the card frames added, on the manual clock.
class SeatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        // The settings the table writes (the big-hand flag) go to a file of this process, not the work folder.
        lm::Prefs::instance().setPath(::testing::TempDir() + "table_prefs_" + std::to_string(::getpid()) + ".txt");
        DravoGameLogic::desInstance();
        HttpDownLoad::desInstance();
        lm::Journal::instance().clear();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        m_writable = ::testing::TempDir() + "tseats_writable/";
        lm::Files::instance().createDirectory(m_writable, 0700);
        lm::Files::instance().setWritablePath(m_writable);
        lm::FrameCache::instance().removeAllFrames();
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml"));
        CardFrames::addAll();
        // The action menu's card-change button, offered when the own cards open.
        addFrame("game_dj_hp_07.png", 60, 40);
        addFrame("game_dj_hp_06.png", 20, 20);
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        m_layer = DravoGameLayer::create();
        ASSERT_NE(m_layer, nullptr);
        m_scene->addChild(m_layer, 0, 5);
        m_seats = m_layer->getGamePlayerManage();
        ASSERT_NE(m_seats, nullptr);
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        DravoGameLogic::desInstance();
        HttpDownLoad::desInstance();
        lm::FrameCache::instance().removeAllFrames();
    }

    static void addFrame(const std::string& name, float w, float h) { CardFrames::add(name, w, h); }
    static DravoGameLogic* logic() { return DravoGameLogic::getInstance(); }

    static MSG_GC_UserBaseInfo user(int chair, int status, int userId) {
        MSG_GC_UserBaseInfo u;
        u.userId = userId;
        u.name = "user" + std::to_string(userId);
        u.chair = chair;
        u.status = status;
        u.sysFaceId = 1;
        return u;
    }
    // Seats a user at a chair (the logic's model first, as the table logic does).
    void seat(int chair, int status = USER_PLAY, int userId = 0) {
        logic()->getSeatViews().userSeated(chair);
        const MSG_GC_UserBaseInfo u = user(chair, status, userId ? userId : 10000 + chair);
        m_seats->playerEntry(&u);
    }
    // Seats users at the chairs (the local player at myChair when >= 0), all
    // playing, then places every chair's view.
    void seatAll(int count, int myChair, const std::vector<int>& chairs) {
        logic()->getSeatViews().setMaxPlayerNum(count);
        m_seats->changeMaxPlayerNum(count);
        if (myChair >= 0) logic()->getSeatViews().meSitDown(myChair);
        for (int c : chairs) seat(c);
        m_seats->resetViewID();
    }

    std::string m_writable;
    lm::Scene* m_scene = nullptr;
    DravoGameLayer* m_layer = nullptr;
    CGamePlayerManage* m_seats = nullptr;
};
