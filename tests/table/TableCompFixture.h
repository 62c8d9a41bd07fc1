/*
 * Builds a fresh table scene for each test and offers helpers to fill its seats and read back what
 * the table sent. The singletons are reset before the scene is built and again after it is torn
 * down, so state does not pass from one test to the next. A recording queue takes the place of the
 * phase queue behind CGameTableLink, so a test sees the components' calls and picks the answers.
 * Tests usually call seatAll() first, act on the components, then check the queue's counters or
 * the requests held by the logic.
 */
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
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/DataStatistics.h"
#include "state/GameData.h"
#include "support/TestAssets.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/MSG_UserOperate.h"
#include "table/wire/TableConst.h"

// Counts what the components ask of the phase queue.
class RecordingQueue : public CGameProcessManager {
public:
    // The base is not called, so a request to move on is only counted and starts no phase.
    void nextProcess() override { ++next; }
    bool isLastXZPlayer(int view) override {
        lastQueries.push_back(view);
        // The test picks the answer by setting lastView: with 2, view 2 gets true and the others
        // false. Left at -1, each view from 0 up gets false.
        return view == lastView;
    }
    int next = 0;
    int lastView = -1;
    std::vector<int> lastQueries;
};

// A running scene with the table layer, its seats, board and menu, plus the
// pot display and the showdown controller under their tags; the component
// and seat sheets loaded, the card frames added; the manual clock.
class TableCompFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        // The settings the table writes (the big-hand flag) go to a file of this process, not the work folder.
        lm::Prefs::instance().setPath(::testing::TempDir() + "table_prefs_" + std::to_string(::getpid()) + ".txt");
        DravoGameLogic::desInstance();
        GameData::desInstance();
        DataStatistics::cleanup();
        CGameTableLink::reset();
        CGameTableLink::setRandSeed(7);
        // Comes after the reset above, which would otherwise run on a link already set up. The
        // link gets the address of a fixture member, so TearDown resets it again while that member
        // still exists.
        CGameTableLink::setProcessManager(&queue);
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        lm::FrameCache::instance().removeAllFrames();
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs; it uses none of the pointers set below.
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml"));
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml"));
        CardFrames::addAll();
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        m_layer = DravoGameLayer::create();
        ASSERT_NE(m_layer, nullptr);
        m_scene->addChild(m_layer, 0, 5);
        m_seats = m_layer->getGamePlayerManage();
        m_board = m_layer->getGameDeskPoker();
        m_menu = m_layer->getGamePlayMenu();
        ASSERT_TRUE(m_seats && m_board && m_menu);
        m_board->setParentLayer(m_layer);
        m_menu->setParentLayer(m_layer);
        m_pots = CGamePlayChiziManage::create();
        m_pots->setParentLayer(m_layer);
        m_layer->addChild(m_pots, 20, 30);
        m_end = CGamePlayEnd::create();
        m_end->setParentLayer(m_layer);
        m_layer->addChild(m_end, CGamePlayEnd::kZOrder, CGamePlayEnd::kTag);
    }
    void TearDown() override {
        // The scene goes and the pool is drained first, while the singletons and the queue that
        // nodes may reach still exist.
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        CGameTableLink::reset();
        DravoGameLogic::desInstance();
        GameData::desInstance();
        DataStatistics::cleanup();
        lm::FrameCache::instance().removeAllFrames();
    }

    static void addFrame(const std::string& name, float w, float h) { CardFrames::add(name, w, h); }
    static DravoGameLogic* logic() { return DravoGameLogic::getInstance(); }

    // Seats users at the chairs of a table of `count` (the local player at
    // myChair when >= 0), all playing with the given stack.
    void seatAll(int count, int myChair, const std::vector<int>& chairs, int32_t stack = 1000) {
        // The logic's seat model and the seat manager must agree on the table size before anyone
        // sits. The local player's chair is set next, ahead of the users, and a negative myChair
        // leaves it unset.
        logic()->getSeatViews().setMaxPlayerNum(count);
        m_seats->changeMaxPlayerNum(count);
        if (myChair >= 0) logic()->getSeatViews().meSitDown(myChair);
        for (int c : chairs) {
            logic()->getSeatViews().userSeated(c);
            MSG_GC_UserBaseInfo u;
            // Ids follow from the chair, so chair 3 holds user 10003, named "user3".
            u.userId = 10000 + c;
            u.name = "user" + std::to_string(c);
            u.chair = c;
            u.status = USER_PLAY;
            u.sysFaceId = 1;
            m_seats->playerEntry(&u);
        }
        // Runs once, after the last user is in, so views are placed with the full table known.
        m_seats->resetViewID();
        // Stacks need the player objects that playerEntry() made, hence a second pass; a chair
        // without one is passed over silently.
        for (int c : chairs)
            if (CGamePlayer* p = m_seats->getPlayerByChairId(c)) p->setHandChip(stack);
    }

    // The operations of the requests sent so far (4003 only).
    static std::vector<MSG_UserOperate> sentOps() {
        std::vector<MSG_UserOperate> out;
        for (const TableRequest& r : logic()->getSentRequests()) {
            MSG_UserOperate o;
            // The command is tested first, so other requests are never parsed as operations. A
            // 4003 whose data read() rejects is dropped, so this list can be shorter than
            // sentCount(4003).
            if (r.command == 4003 && MSG_UserOperate::read(r.data.data(), r.data.size(), o)) out.push_back(o);
        }
        return out;
    }
    static int sentCount(uint32_t command) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const TableRequest& r : logic()->getSentRequests()) n += r.command == command;
        return n;
    }
    static std::string frameOf(const lm::Node* n) { return lm::TestKit::frameNameOf(n); }

    RecordingQueue queue;
    lm::Scene* m_scene = nullptr;
    DravoGameLayer* m_layer = nullptr;
    CGamePlayerManage* m_seats = nullptr;
    CGameDeskPoker* m_board = nullptr;
    CGamePlayMenu* m_menu = nullptr;
    CGamePlayChiziManage* m_pots = nullptr;
    CGamePlayEnd* m_end = nullptr;
};
