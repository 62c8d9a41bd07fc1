// The lobby hub's handler of pushes and replies over arbitrary text: the input's first byte
// picks the message type the dispatcher keyed it under, the rest is the JSON text. A
// loudspeaker push goes through the message store (a real database in a throw-away folder),
// whose notices reach the hub's line. The hub sits on a headless scene and is rebuilt now
// and then, so the dialogs the messages open do not pile up; every 16 inputs the clock runs
// 5 s, so its 1 s and 5 s timers (wheel icon, red points, hostess) run over what came.
// Nothing may crash, leak, hang or read past the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Settings.h"
#include "lm/Files.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/WebClient.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/DBMsgLogic.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "state/UserData.h"

namespace {

const char* const kTypes[] = {
    "olsPush",           "SendSpeakerMessageRsp", "SystemPostPush",     "MMTalkPush",          "initSessionRsp",
    "getEventNotifyRsp", "AuthFailRsp",           "hasOnlineRewardRsp", "returnToTheLobbyRsp", "getOnlineRewardRsp",
    "invitePush",        "LotteryRunRsp",         "SpeakerMessagePush"};
const size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

lm::Scene* g_scene = nullptr;
LobbyLayer* g_hub = nullptr;
unsigned g_runs = 0;

void buildHub() {
    if (g_hub) g_scene->removeChild(g_hub, true);
    UserData::getInstance()->setFirstLobby(false);
    g_hub = LobbyLayer::create();
    if (!g_hub) abort();
    g_scene->addChild(g_hub, 0);
    lm::Stage::instance().advance(1.0f / 60);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    char dir[] = "/tmp/dravo_fuzz_hub_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::ReleasePool::instance().setMainThread();
    lm::Files::instance().setWritablePath(std::string(dir) + "/");
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    Settings::getInstance()->init();
    UserData::getInstance()->setId(42);
    DBMsgLogic::getInstance()->initDBMsgLogic();
    g_scene = lm::Scene::create();
    lm::Stage::instance().startWithScene(g_scene);
    lm::Stage::instance().advance(1.0f / 60);
    buildHub();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (++g_runs % 64 == 0) buildHub();
    const std::string key = kTypes[data[0] % kTypeCount];
    // The text is not zero-terminated in the input: the message copies it with its length.
    CCProtocol* message = new CCProtocol(CCProtocol::kJson, key, reinterpret_cast<const char*>(data + 1),
                                         static_cast<unsigned>(size - 1));
    if (key == "SpeakerMessagePush")
        DBMsgLogic::getInstance()->msgNotify(message);  // stored, then announced to the hub
    else
        g_hub->lobMsgNotice(message);
    message->release();
    MsgControl* control = MsgControl::getInstance();
    while (control->queuedJson() > 0) control->controlDispatcher(0.1f);
    lm::Stage::instance().advance(1.0f / 60);
    if (g_runs % 16 == 0)
        for (int second = 0; second < 5; ++second) lm::Stage::instance().advance(1.0f);
    // The requests the hub queued go nowhere here.
    SocketWrapper::desInstance();
    return 0;
}
