// The three message pushes over arbitrary bytes, stored in a real database in a
// throw-away folder, and the same bytes as a picture reply's Last-Modified date.
// Nothing may crash, leak or read past the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ResourceLoader.h"
#include "lm/Files.h"
#include "lm/ReleasePool.h"
#include "lm/WebClient.h"
#include "net/CCProtocol.h"
#include "net/DBMsgLogic.h"
#include "net/MsgControl.h"
#include "net/UrlEscape.h"
#include "state/UserData.h"

namespace {

DBMsgLogic* store() {
    static DBMsgLogic* s = [] {
        char pattern[] = "/tmp/dravo_fuzz_store_XXXXXX";
        const char* dir = mkdtemp(pattern);
        lm::Files::instance().setWritablePath(std::string(dir ? dir : "/tmp") + "/");
        lm::ReleasePool::instance().setMainThread();
        UserData::getInstance()->setId(42);
        DBMsgLogic* logic = DBMsgLogic::getInstance();
        logic->initDBMsgLogic();
        return logic;
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    store();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DBMsgLogic* logic = store();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* type : {"SpeakerMessagePush", "SystemMessagePush", "UserMessagePush"}) {
        CCProtocol message(CCProtocol::kJson, type, text.data(), static_cast<unsigned>(text.size()));
        logic->msgNotify(&message);
    }
    // The notices made: handed out to nobody and freed.
    MsgControl* control = MsgControl::getInstance();
    while (control->queuedJson() > 0) control->controlDispatcher(0.1f);
    lm::ReleasePool::instance().drain();
    (void)UrlEscape::LocalTimeToutc(text);
    return 0;
}
