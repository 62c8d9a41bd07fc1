// The three message pushes over arbitrary bytes, stored in a real database in a
// throw-away folder and read back as the lobby's line, the system messages and a chat
// search do, and the same bytes as a picture reply's Last-Modified date.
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
#include "net/SpeakerMsg.h"
#include "net/SpeakerMsgHelper.h"
#include "net/SystemMsg.h"
#include "net/SystemMsgHelper.h"
#include "net/UrlEscape.h"
#include "net/UserMsg.h"
#include "net/UserMsgHelper.h"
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
    // What was kept, read back: every text of every row the searches return.
    size_t read = 0;
    SpeakerMsgHelper* speakers = SpeakerMsgHelper::getInstance();
    speakers->searchMessage();
    for (const SpeakerMsg* m : speakers->getSpeakerMsgs())
        read += m->getSenderName().size() + m->getMsgContent().size() + m->getMsgContry().size() +
                m->getMsgTimeStamp().size();
    SystemMsgHelper* system = SystemMsgHelper::getInstance();
    system->searchMessage();
    for (const SystemMsg* m : system->getSystemMsgs())
        read += m->getMsgTitle().size() + m->getMsgContent().size() + m->getMsgTimeStamp().size();
    UserMsgHelper* users = UserMsgHelper::getInstance();
    users->searchUnreadId();
    const std::vector<int> unread = users->getUnreadIds();
    for (size_t i = 0; i < unread.size() && i < 3; ++i) {  // a few, so a long run stays quick
        users->searchMessage(unread[i], false);
        for (const UserMsg* m : users->getUserMsgs()) read += m->getMsgContent().size() + m->getMsgTimeStamp().size();
    }
    if (read == static_cast<size_t>(-1)) abort();  // keeps the reads
    (void)UrlEscape::LocalTimeToutc(text);
    return 0;
}
