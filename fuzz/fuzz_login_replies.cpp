// The login replies 1100 to 1109 (the 304-byte room records of 1104 among
// them) through the login logic: every input is a run of replies (see
// FuzzMessages.h) handed by the dispatcher's registry to the callbacks the
// login logic registered, then the state they filled is read back as the
// login screen, the lobby and the table read it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzMessages.h"
#include "app/LoginLogic.h"
#include "core/Settings.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Stage.h"
#include "lm/WebClient.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "state/GameData.h"
#include "state/MatchRoomInfo.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"

namespace {

constexpr size_t kMostMessages = 64;

void dropState() {
    LoginLogic::desInstance();
    GameData::desInstance();
    UserData::desInstance();
    lm::ReleasePool::instance().drain();
    lm::Journal::instance().clear();  // the event log would only grow over a run
}

// What the screens read after a login.
void readBack() {
    LoginLogic* logic = LoginLogic::getInstance();
    // Unsigned: the sum only keeps the reads from being dropped, any value will do.
    volatile unsigned long sink = static_cast<unsigned long>(logic->getLoginStatus()) + logic->getMatchGameId();
    UserData* user = UserData::getInstance();
    sink = sink + static_cast<unsigned long>(user->getNickname().size() + user->getSession().size() +
                                             user->getLoginStopMsg().size() + user->getLoginProhibitMsg().size() +
                                             user->getNewVerUrl().size() + user->getGoldDisplay().size());
    GameData* game = GameData::getInstance();
    for (int type = 0; type < 3; ++type) {
        sink = sink + game->isPeopeTypeClose(type);
        for (int level = -1; level < 4; ++level) {
            sink = sink + game->getNormalRoomNum(type, level);
            for (int i = -1; i < 10; ++i)
                if (NormalRoomInfo* room = game->getNormalRoomInfoByIndx(type, level, i)) sink = sink + room->getEg();
        }
    }
    for (auto& kv : game->getNormalRoomMap()) {
        sink = sink + kv.second->getPeople() + static_cast<unsigned long>(std::string(kv.second->getName()).size());
        kv.second->release();
    }
    for (MatchRoomInfo* room : game->getMatchRoomInfo()) sink = sink + room->getApply();
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    char dir[] = "/tmp/dravo_fuzz_login_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    Settings::getInstance()->init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    dropState();
    LoginLogic::getInstance()->regMsgCallBack();
    MsgControl* control = MsgControl::getInstance();
    for (const FuzzMessage& m : splitMessages(bytes, size, kMostMessages)) {
        CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 0, m.command, m.data.empty() ? nullptr : m.data.data(),
                                       static_cast<unsigned>(m.data.size()));
        control->handoutProtocol(static_cast<int>(m.command), p);
        p->release();
    }
    readBack();
    dropState();
    lm::Stage::instance().advance(0.0f);
    return 0;
}
