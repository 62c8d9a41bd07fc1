#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "peer/table/TableRecords.h"
#include "state/GameData.h"
#include "support/TestAssets.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"

// A running scene with the whole table layer in a session (no connection:
// replies are handed to the receiver directly), on the manual clock.
class TableLogicFixture : public ::testing::Test {
protected:
    using Bytes = peer::Bytes;
    using R = peer::TableRecords;
    using Chips = peer::TableRecords::Chips;
    using Flags = peer::TableRecords::Flags;

    static uint8_t card(int suit, int rank) { return static_cast<uint8_t>((suit << 4) | rank); }

    void SetUp() override {
        lm::Stage::instance().reset();
        // The settings the table writes go to a file of this process, not the work folder.
        lm::Prefs::instance().setPath(::testing::TempDir() + "table_prefs_" + std::to_string(::getpid()) + ".txt");
        DravoGameLogic::desInstance();
        GameData::desInstance();
        DataStatistics::cleanup();
        CGameTableLink::reset();
        CGameTableLink::setRandSeed(3);
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        lm::FrameCache::instance().removeAllFrames();
        lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml");
        lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml");
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        m_layer = DravoGameLayer::create();
        ASSERT_NE(m_layer, nullptr);
        m_scene->addChild(m_layer, 0, 5);
        m_layer->enterTable();
        lm::TestKit::advance(0.05f);
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        DravoGameLogic::desInstance();
        CGameTableLink::reset();
        GameData::desInstance();
        DataStatistics::cleanup();
        lm::FrameCache::instance().removeAllFrames();
    }

    static DravoGameLogic* logic() { return DravoGameLogic::getInstance(); }
    static DravoGameMsg* msg() { return DravoGameLogic::getInstance()->getGameMsg(); }
    static CGameProcessManager* queue() { return DravoGameLogic::getInstance()->getProcessManager(); }

    // One reply as the dispatcher hands it out.
    static void feed(uint32_t command, const Bytes& data) {
        CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 1, command, reinterpret_cast<const char*>(data.data()),
                                       static_cast<unsigned>(data.size()));
        msg()->msgReceiver(p);
        p->release();
    }
    static void play(const Bytes& data) { feed(R::R_PLAYING, data); }
    static Bytes cut(Bytes b, size_t less) {
        b.resize(b.size() >= less ? b.size() - less : 0);
        return b;
    }

    // Logs in as user 1 at a table of `seats` and seats the users at their
    // chairs (user id 1 is the local player).
    void login(int seats, const std::vector<std::pair<int, int32_t>>& chairUsers) {
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, seats, 10, 50000));
        for (const auto& cu : chairUsers)
            feed(R::R_USER_ENTER,
                 R::UserBaseInfo(cu.second, "u" + std::to_string(cu.second), 0, 1, cu.first, R::STATUS_SIT));
        feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 3, 1));
    }

    // The start of a two-handed hand at a table of six: the local player (chair 0,
    // the dealer, two aces) and user 7 (chair 1), both in with 1,000, blinds 50/100.
    static Bytes twoSeatStart(int32_t pot = 0) {
        Chips bets{}, stacks{};
        Flags ops{}, in{};
        in[0] = in[1] = 1;
        stacks[0] = stacks[1] = 1000;
        return R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, pot, 100, 50);
    }
    // Logs in with those two seated and plays that start.
    void startTwoSeatHand(int32_t pot = 0) {
        login(6, {{0, 1}, {1, 7}});
        play(twoSeatStart(pot));
    }

    // Advances the clock until the phase queue is idle (at most `seconds`).
    bool settle(float seconds = 20.f) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (queue()->isIdle()) return true;
            lm::TestKit::advance(0.1f);
        }
        return queue()->isIdle();
    }

    GameDialog* dialog() const { return m_layer->getDialog(); }
    size_t sent(uint32_t command) const {
        size_t n = 0;
        for (const TableRequest& r : logic()->getSentRequests()) n += r.command == command;
        return n;
    }

    lm::Scene* m_scene = nullptr;
    DravoGameLayer* m_layer = nullptr;
};
