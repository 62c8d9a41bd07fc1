// Every hall reply over arbitrary bytes: the first byte picks one of the 31
// reply ids, the rest is the reply's data in a heap block of exactly its size.
// The data goes through the messenger's size check and, when it passes, the
// reader and handler of the hall session under a hall layer. Nothing may
// crash, leak, hang or read past the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/ResourceLoader.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Files.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/WebClient.h"

namespace {

lm::Scene* g_scene = nullptr;
int g_inputs = 0;

// A fresh hall visit now and then, so the stores the stand-ins keep stay small.
void freshHall() {
    if (g_scene->getChildByTag(6)) g_scene->removeChildByTag(6, true);
    lm::ReleasePool::instance().drain();
    if (WrcGameLayer* layer = WrcGameLayer::create()) g_scene->addChild(layer, 0, 6);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    char dir[] = "/tmp/dravo_fuzz_hall_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    const char* assets = std::getenv("DRAVO_ASSETS");
    lm::Files::instance().addSearchPath(assets ? assets : "assets", true);
    ResourceLoader::getInstance()->loadStringResource("strings.xml");
    g_scene = lm::Scene::create();
    lm::Stage::instance().startWithScene(g_scene);
    freshHall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (++g_inputs % 2000 == 0) freshHall();
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return 0;
    const int32_t id = WrcGameMsg::CommonWrcMsg[data[0] % WrcGameMsg::kReplyIdCount];
    const size_t n = size - 1;
    std::unique_ptr<uint8_t[]> block(n ? new uint8_t[n] : nullptr);
    if (n) std::memcpy(block.get(), data + 1, n);
    if (WrcGameMsg::checkReply(id, block.get(), n) == ReplyVerdict::Handle)
        WrcGameMsg::replies().dispatch(*logic, id, block.get(), n);
    // The dialogs the handlers replaced are let go.
    lm::ReleasePool::instance().drain();
    return 0;
}
