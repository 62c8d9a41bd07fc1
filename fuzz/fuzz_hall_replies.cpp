// Every hall reply over arbitrary bytes: each input is a run of replies (see
// FuzzMessages.h; the command is the hall's reply id), each in a heap block of
// exactly its size, through the messenger's size check and, when it passes,
// the reader and handler of the hall session under a hall layer. Command 0 is
// no reply but a wait: its first byte is the seconds the clock runs (at most
// 25), so one input can play a round's steps to the end. The session lives
// across inputs; a frame runs after every reply and a few seconds every
// kWaitEvery inputs, so the round's steps, the clock and the count-up run.
// Nothing may crash, leak, hang or read past the data, and memory stays flat.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzMessages.h"
#include "core/ResourceLoader.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/WebClient.h"

namespace {

constexpr size_t kMostMessages = 64;
constexpr uint32_t kWait = 0;
constexpr int kMostWaitSeconds = 25;
constexpr int kWaitEvery = 64;
constexpr float kWaitSeconds = 3;

lm::Scene* g_scene = nullptr;
int g_inputs = 0;

// A fresh hall visit now and then, so the stores the stand-ins keep stay small.
void freshHall() {
    if (g_scene->getChildByTag(6)) g_scene->removeChildByTag(6, true);
    lm::ReleasePool::instance().drain();
    if (WrcGameLayer* layer = WrcGameLayer::create()) g_scene->addChild(layer, 0, 6);
}

// Coarse frames: the timers and actions run as they would, in fewer passes.
void runClock(float seconds) {
    constexpr float kFrame = 0.1f;
    for (float t = 0; t < seconds; t += kFrame) lm::Stage::instance().advance(kFrame);
}

void reply(uint32_t command, const std::vector<char>& data) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    const int32_t id = static_cast<int32_t>(command);
    const size_t n = data.size();
    std::unique_ptr<uint8_t[]> block(n ? new uint8_t[n] : nullptr);
    if (n) std::memcpy(block.get(), data.data(), n);
    if (WrcGameMsg::checkReply(id, block.get(), n) == ReplyVerdict::Handle)
        WrcGameMsg::replies().dispatch(*logic, id, block.get(), n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    char dir[] = "/tmp/dravo_fuzz_hall_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    const char* assets = std::getenv("DRAVO_ASSETS");
    lm::Files::instance().addSearchPath(assets ? assets : DRAVO_SOURCE_ASSETS, true);
    ResourceLoader::getInstance()->loadStringResource("strings.xml");
    g_scene = lm::Scene::create();
    lm::Stage::instance().startWithScene(g_scene);
    freshHall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (++g_inputs % 2000 == 0 || !WrcGameLogic::peekInstance()) freshHall();
    for (const FuzzMessage& m : splitMessages(data, size, kMostMessages)) {
        if (m.command == kWait) {
            const int seconds = m.data.empty() ? 0 : static_cast<uint8_t>(m.data[0]) % (kMostWaitSeconds + 1);
            runClock(static_cast<float>(seconds));
        } else {
            reply(m.command, m.data);
            lm::Stage::instance().advance(1.0f / 60);
        }
    }
    if (g_inputs % kWaitEvery == 0) runClock(kWaitSeconds);
    // The dialogs the handlers replaced are let go; the event log would only grow.
    lm::ReleasePool::instance().drain();
    lm::Journal::instance().clear();
    return 0;
}
