// A 9-seat table mid-hand, built as the table tests build it, records fed through the
// messenger: one ordinary frame, and the frame that handles the hand end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "peer/table/TableRecords.h"
#include "state/GameData.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

namespace {

using R = peer::TableRecords;
constexpr int kSeats = 9;
constexpr float kFrame = 1.0f / 60;

uint8_t card(int suit, int rank) { return static_cast<uint8_t>((suit << 4) | rank); }

void feed(uint32_t command, const peer::Bytes& data) {
    CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 1, command, reinterpret_cast<const char*>(data.data()),
                                   static_cast<unsigned>(data.size()));
    DravoGameLogic::getInstance()->getGameMsg()->msgReceiver(p);
    p->release();
}

bool settle(float seconds) {
    CGameProcessManager* queue = DravoGameLogic::getInstance()->getProcessManager();
    for (float t = 0; t < seconds; t += 0.1f) {
        if (queue->isIdle()) return true;
        lm::TestKit::advance(0.1f);
    }
    return queue->isIdle();
}

// The table scene, logged in with nine seated players (the local player at chair 0).
class NineSeatTable {
public:
    NineSeatTable() {
        lm::Stage::instance().reset();
        const std::string prefs =
            (std::filesystem::temp_directory_path() / ("bench_table_prefs_" + std::to_string(::getpid()) + ".txt"))
                .string();
        lm::Prefs::instance().setPath(prefs);
        DravoGameLogic::desInstance();
        GameData::desInstance();
        DataStatistics::cleanup();
        CGameTableLink::reset();
        CGameTableLink::setRandSeed(3);
        lm::Files::instance().addSearchPath(DRAVO_ASSETS_DIR, true);
        lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml");
        lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml");
        lm::Scene* scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        DravoGameLayer* layer = DravoGameLayer::create();
        scene->addChild(layer, 0, 5);
        layer->enterTable();
        lm::TestKit::advance(0.05f);
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, kSeats, 10, 500000));
        for (int chair = 0; chair < kSeats; ++chair)
            feed(R::R_USER_ENTER,
                 R::UserBaseInfo(chair + 1, "u" + std::to_string(chair + 1), 0, 1, chair, R::STATUS_SIT));
        feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 3, 1));
        settle(5);
    }
    ~NineSeatTable() {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        DravoGameLogic::desInstance();
        CGameTableLink::reset();
        GameData::desInstance();
        DataStatistics::cleanup();
        lm::FrameCache::instance().removeAllFrames();
        std::filesystem::remove(lm::Prefs::instance().getPath());
    }

    // Nine players in, blinds 50/100; the deal's animations start.
    static void startHand() {
        R::Chips bets{}, stacks{};
        R::Flags ops{}, in{};
        for (int c = 0; c < kSeats; ++c) {
            in[c] = 1;
            stacks[c] = 5000;
        }
        bets[1] = 50;
        bets[2] = 100;
        feed(R::R_PLAYING, R::GameStart(0, ops, {card(3, 1), card(2, 1)}, bets, stacks, in, 0, 100, 50));
    }
    // Dealt, blinds in, and chair 3 to act with its turn timer running; false when the table is not there.
    bool midHand() {
        startHand();
        settle(10);
        feed(R::R_PLAYING, R::UserStartOP(1, 3, 0x07, 5000, 100, 100));
        lm::TestKit::advance(kFrame);
        const DravoGameLogic* logic = DravoGameLogic::getInstance();
        return logic->getGameStatus() == DravoGameLogic::kStatusPlaying && logic->getHand().actingChair == 3 &&
               logic->getMaxPlayerNum() == kSeats;
    }
    // A showdown the local player wins: the frame that handles it.
    static void endHand() {
        R::End end;
        end.kind = 2;
        end.pots = {900};
        end.winners = {{0}};
        for (int c = 0; c < kSeats; ++c) {
            end.handType[c] = 1;
            end.cards[c] = {card(c % 4, 2 + c), card((c + 1) % 4, 2 + c)};
            end.left[c] = 4900;
        }
        end.handType[0] = 8;
        end.cards[0] = {card(3, 1), card(2, 1)};
        end.win[0] = 900;
        end.left[0] = 5800;
        feed(R::R_PLAYING, R::GameEnd(end));
    }
};

void BM_TableOrdinaryFrame(benchmark::State& state) {
    NineSeatTable table;
    if (!table.midHand()) state.SkipWithError("no hand in play");
    int frames = 0;
    for (auto _ : state) {
        // A new hand before the turn timer runs out, so every frame is one of a hand in play.
        if (++frames % 300 == 0) {
            state.PauseTiming();
            NineSeatTable::endHand();
            settle(20);
            if (!table.midHand()) state.SkipWithError("no hand in play");
            state.ResumeTiming();
        }
        lm::TestKit::advance(kFrame);
    }
}
BENCHMARK(BM_TableOrdinaryFrame)->Unit(benchmark::kMicrosecond);

// A frame while the eighteen hole cards are dealt and the blinds fly.
void BM_TableDealFrame(benchmark::State& state) {
    NineSeatTable table;
    CGameProcessManager* queue = DravoGameLogic::getInstance()->getProcessManager();
    size_t frames = 0;
    for (auto _ : state) {
        if (queue->isIdle()) {
            state.PauseTiming();
            NineSeatTable::endHand();
            settle(20);
            NineSeatTable::startHand();
            if (queue->isIdle()) state.SkipWithError("the deal did not start");
            state.ResumeTiming();
        }
        lm::TestKit::advance(kFrame);
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_TableDealFrame)->Unit(benchmark::kMicrosecond);

// The hand-end frame; with range(0) 1 the user-defaults file is also written and
// synced on the main thread within the frame, as it was before the writer thread.
void BM_TableHandEndFrame(benchmark::State& state) {
    NineSeatTable table;
    const bool syncOnMainThread = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        settle(20);
        lm::Prefs::instance().waitForWrites();
        if (!table.midHand()) state.SkipWithError("no hand in play");
        state.ResumeTiming();
        NineSeatTable::endHand();
        if (syncOnMainThread) lm::Prefs::instance().flush();
        lm::TestKit::advance(kFrame);
    }
    lm::Prefs::instance().waitForWrites();
    if (DravoGameLogic::getInstance()->getHandsPlayed() < static_cast<int>(state.iterations()))
        state.SkipWithError("a hand did not end");
}
BENCHMARK(BM_TableHandEndFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
