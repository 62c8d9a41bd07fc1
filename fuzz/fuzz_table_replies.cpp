// The table server's replies through the table's receive path: every input is
// a run of replies (see FuzzMessages.h) handed, as the dispatcher hands them,
// to DravoGameMsg::msgReceiver of a table layer built headless, with the clock
// advanced between them so the handlers' animations and the phase queue run. Command
// kLobbyCupText stands for a lobby reply to the table's cup handler (the cup list open),
// its bytes the reply's text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzMessages.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/WebClient.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "state/GameData.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

namespace {

// A long run would only repeat what a shorter one reaches, slower.
constexpr size_t kMostMessages = 64;
constexpr uint32_t kLobbyCupText = 0xffff;

// Coarse frames: the timers and actions run as they would, in fewer passes.
void runClock(float seconds, float frame) {
    for (float t = 0; t < seconds; t += frame) lm::Stage::instance().advance(frame);
}

void endTable() {
    lm::Stage::instance().reset();
    lm::ReleasePool::instance().drain();
    DravoGameLogic::desInstance();
    CGameTableLink::reset();
    GameData::desInstance();
    DataStatistics::cleanup();
    lm::Journal::instance().clear();  // the event log would only grow over a run
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    char dir[] = "/tmp/dravo_fuzz_table_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    const char* assets = std::getenv("DRAVO_ASSETS");
    lm::Files::instance().addSearchPath(assets ? assets : DRAVO_SOURCE_ASSETS, true);
    lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml");
    lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    endTable();
    CGameTableLink::setRandSeed(3);
    lm::Scene* scene = lm::Scene::create();
    lm::Stage::instance().startWithScene(scene);
    const std::vector<FuzzMessage> run = splitMessages(bytes, size, kMostMessages);
    // A run with a tournament's ranking (4003 sub 9) plays at a tournament table, so its
    // overlays and end are reached too.
    for (const FuzzMessage& m : run)
        if (m.command == 4003 && m.data.size() >= 8 && m.data[4] == 9 && m.data[5] == 0 && m.data[6] == 0 &&
            m.data[7] == 0) {
            GameData::getInstance()->matchEntrySetting(30, false);
            break;
        }
    DravoGameLayer* layer = DravoGameLayer::create();
    if (!layer) abort();
    scene->addChild(layer, 0, 5);
    layer->enterTable();
    runClock(0.05f, 0.05f);

    for (const FuzzMessage& m : run) {
        DravoGameLogic* logic = DravoGameLogic::peekInstance();
        if (!logic || !logic->getGameMsg()) break;  // a reply ended the table
        if (m.command == kLobbyCupText) {
            layer->displayGameCupList();
            CCProtocol* p = new CCProtocol(CCProtocol::kJson, "getCupInfoRsp", m.data.empty() ? nullptr : m.data.data(),
                                           static_cast<unsigned>(m.data.size()));
            layer->CupRspNotify(p);
            p->release();
            runClock(0.3f, 0.1f);
            continue;
        }
        CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 1, m.command, m.data.empty() ? nullptr : m.data.data(),
                                       static_cast<unsigned>(m.data.size()));
        logic->getGameMsg()->msgReceiver(p);
        p->release();
        runClock(0.3f, 0.1f);
    }
    // Let every step that was started run out (each has a time limit).
    runClock(12.0f, 0.25f);
    endTable();
    return 0;
}
