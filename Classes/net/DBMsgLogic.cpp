/*
 * Turns speaker, system and user message pushes into records, stores them and passes them on to
 * the screens. MsgControl delivers a push to msgNotify, whose insert method supplies a builder and
 * an inserter to storeList. That template runs the list through one database transaction and
 * dispatches each record under a notice key, which the setObserve methods subscribe to.
 * initDBMsgLogic must come first, as it opens the store and registers for the pushes.
 */
#include "net/DBMsgLogic.h"

#include <cjson/cJSON.h>

#include <string>

#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Journal.h"
#include "net/CCProtocol.h"
#include "net/DravoDBHelper.h"
#include "net/MsgControl.h"
#include "net/SpeakerMsg.h"
#include "net/SpeakerMsgHelper.h"
#include "net/SystemMsg.h"
#include "net/SystemMsgHelper.h"
#include "net/UserMsg.h"
#include "net/UserMsgHelper.h"
#include "protocol/DecodeJson.h"
#include "utils/VoiceClip.h"

namespace {

DBMsgLogic* s_store = nullptr;

// Shared by registering and unregistering. The names are repeated in msgNotify, so a new push
// needs an entry here and a branch there.
const char* const kPushes[] = {"SpeakerMessagePush", "SystemMessagePush", "UserMessagePush"};

// Sends the built record itself rather than JSON text; the class type tells the receiver which
// kind of record the message holds.
void announce(const char* notice, lm::Object* record, CCProtocol::ClassType type) {
    MsgControl::getInstance()->dispatchProtocol(new CCProtocol(CCProtocol::kJson, notice, record, type));
}

// A push's list in one transaction: built, inserted and announced item by item, committed once.
// Every record is announced; those the store could not keep are logged, never dropped unseen.
template <class Build, class Insert>
void storeList(const cJSON* root, const char* push, const char* notice, CCProtocol::ClassType type, const Build& build,
               const Insert& insert) {
    // The items point into the caller's JSON tree, which msgNotify deletes only after the insert
    // method has returned.
    const std::vector<const cJSON*> items = DecodeJson::jsonGetObjects(root, "list");
    // Leaves before begin, so an empty or missing list opens no transaction.
    if (items.empty()) return;
    DravoDBHelper* db = DravoDBHelper::getInstance();
    // When no transaction could be started, the inserts still run one by one and there is no
    // commit to make.
    const bool inOne = db->begin();
    size_t kept = 0;
    for (const cJSON* item : items) {
        auto* record = build(item);
        // Insert comes before announce, because announcing hands the record over to the message
        // and it must not be used after that.
        kept += insert(*record);
        announce(notice, record, type);
    }
    // A failed commit loses the whole list, whatever the single inserts reported. With 5 items and
    // 4 inserted, a good commit logs 1 of 5 as not kept, a failed one 5 of 5. Without a
    // transaction the 4 stand.
    if (inOne && !db->commit()) kept = 0;
    if (kept < items.size())
        lm::Journal::instance().record("store", {{"event", "not kept"},
                                                 {"push", push},
                                                 {"count", static_cast<long long>(items.size() - kept)},
                                                 {"of", static_cast<long long>(items.size())}});
}

}  // namespace

DBMsgLogic* DBMsgLogic::getInstance() {
    if (!s_store) s_store = new DBMsgLogic();
    return s_store;
}

DBMsgLogic* DBMsgLogic::peekInstance() { return s_store; }

void DBMsgLogic::desInstance() {
    if (!s_store) return;
    DBMsgLogic* store = s_store;
    // Cleared before the teardown, so that peekInstance no longer hands out a store that is
    // shutting down.
    s_store = nullptr;
    store->uninitDBMsgLogic();
    store->release();
}

DBMsgLogic::~DBMsgLogic() {
    if (s_store == this) s_store = nullptr;
}

void DBMsgLogic::initDBMsgLogic() {
    // An unopened store still takes the pushes: they are announced, and logged as not kept.
    DravoDBHelper::getInstance()->initDravoDB();
    MsgControl* control = MsgControl::getInstance();
    for (const char* key : kPushes) control->regMsgCallback(key, this, protocol_selector(DBMsgLogic::msgNotify));
}

// Unregisters before the database and the message helpers are destroyed, so no push is delivered
// to a store whose helpers are gone. The dispatcher is only peeked at, because creating one here
// would serve nothing.
void DBMsgLogic::uninitDBMsgLogic() {
    if (MsgControl* control = MsgControl::peekInstance())
        for (const char* key : kPushes) control->unregMsgCallback(key, this, protocol_selector(DBMsgLogic::msgNotify));
    DravoDBHelper::desInstance();
    SpeakerMsgHelper::desInstance();
    SystemMsgHelper::desInstance();
    UserMsgHelper::desInstance();
}

bool DBMsgLogic::isOpen() const {
    // Peeks, so that asking about the store does not create the database helper.
    const DravoDBHelper* db = DravoDBHelper::peekInstance();
    return db && db->isOpen();
}

// Observers register with the dispatcher directly and this class keeps no list of them. Each must
// be cleared with the same target and handler it was set with.
void DBMsgLogic::setObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kSpeakerNotice, target, handler);
}
void DBMsgLogic::clearObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler) {
    if (MsgControl* control = MsgControl::peekInstance()) control->unregMsgCallback(kSpeakerNotice, target, handler);
}
void DBMsgLogic::setObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kSystemNotice, target, handler);
}
void DBMsgLogic::clearObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    if (MsgControl* control = MsgControl::peekInstance()) control->unregMsgCallback(kSystemNotice, target, handler);
}
void DBMsgLogic::setObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kUserNotice, target, handler);
}
void DBMsgLogic::clearObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    if (MsgControl* control = MsgControl::peekInstance()) control->unregMsgCallback(kUserNotice, target, handler);
}

void DBMsgLogic::msgNotify(lm::Object* message) {
    const CCProtocol* p = dynamic_cast<const CCProtocol*>(message);
    // Only messages carrying text are handled; one that is not a CCProtocol or has no data is
    // ignored.
    if (!p || !p->getData()) return;
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root, "type");
    if (type == "SpeakerMessagePush")
        insertSpeakerMsg(root);
    else if (type == "SystemMessagePush")
        insertSystemMsg(root);
    else if (type == "UserMessagePush")
        insertUserMsg(root);
    cJSON_Delete(root);
}

void DBMsgLogic::insertSpeakerMsg(const cJSON* root) {
    auto build = [](const cJSON* item) {
        SpeakerMsg* m = new SpeakerMsg();
        m->setSenderName(DecodeJson::jsonGetString(item, "senderName"));
        // The message id of a speaker record holds the sender's id, which the check for 0 below
        // relies on.
        m->setMsgId(DecodeJson::jsonGetInt(item, "sender"));
        m->setMsgFaceId(DecodeJson::jsonGetInt(item, "faceid"));
        m->setMsgClass(DecodeJson::jsonGetInt(item, "class"));
        m->setMsgContent(DecodeJson::jsonGetString(item, "content"));
        m->setMsgContry(DecodeJson::jsonGetString(item, "senderCountryId"));
        // The push's own time is preferred; an item without one is stamped on arrival.
        std::string when = DecodeJson::jsonGetString(item, "datetime");
        if (when.empty()) when = DecodeJson::timetodate();
        m->setMsgTimeStamp(when);
        // Sender 0 stands for the system, so the pushed name is replaced by the localised one.
        // This has to follow both setSenderName and setMsgId above.
        if (m->getMsgId() == 0) m->setSenderName(ResourceLoader::getInstance()->getStringByKey("system_speaker"));
        m->setMsgStatus(0);
        return m;
    };
    storeList(root, "SpeakerMessagePush", kSpeakerNotice, CCProtocol::kSpeakerMsg, build,
              [](SpeakerMsg& m) { return SpeakerMsgHelper::getInstance()->insertMessage(m); });
}

void DBMsgLogic::insertSystemMsg(const cJSON* root) {
    auto build = [](const cJSON* item) {
        SystemMsg* m = new SystemMsg();
        m->setMsgId(DecodeJson::jsonGetInt(item, "id"));
        m->setMsgContent(DecodeJson::jsonGetString(item, "content"));
        m->setMsgTitle(DecodeJson::jsonGetString(item, "title"));
        // The item's own time, if it has one, is not read: system messages are stamped here.
        m->setMsgTimeStamp(DecodeJson::timetodate());
        return m;
    };
    storeList(root, "SystemMessagePush", kSystemNotice, CCProtocol::kSystemMsg, build,
              [](SystemMsg& m) { return SystemMsgHelper::getInstance()->insertMessage(m); });
}

// Builds each item as an unread text message first and turns it into an audio message only when
// its content is a usable voice clip.
void DBMsgLogic::insertUserMsg(const cJSON* root) {
    auto build = [](const cJSON* item) {
        UserMsg* m = new UserMsg();
        m->setMsgId(DecodeJson::jsonGetInt(item, "id"));
        const std::string content = DecodeJson::jsonGetString(item, "content");
        m->setMsgContent(content);
        m->setMsgReceiver(DecodeJson::jsonGetInt(item, "receiver"));
        m->setMsgSender(DecodeJson::jsonGetInt(item, "sender"));
        m->setMsgFaceId(DecodeJson::jsonGetInt(item, "faceid"));
        m->setMsgTimeStamp(DecodeJson::timetodate());
        m->setMsgIsReaded(0);
        m->setMsgIsAudio(0);
        if (VoiceClip::hasMarker(content)) {
            // Anything but digits would reach a file name on the Java side: such a clip
            // stays a text message.
            const std::string stamp = VoiceClip::timeStamp(content);
            // Stamp, content and audio flag change together under this check. A clip with a
            // digits-only stamp is saved and its content shortened to VoiceClip::info. One with
            // any other stamp keeps its full content and an audio flag of 0.
            if (VoiceClip::isSafeTimeStamp(stamp)) {
                // Gets the full content, since the record keeps only the info part from here on.
                CppCallJava::getInstance()->saveAudioData(content);
                m->setAudioTimeStamp(stamp);
                m->setMsgContent(VoiceClip::info(content));
                m->setMsgIsAudio(1);
                m->setMsgTimeStamp(DecodeJson::timetodate());
            }
        }
        return m;
    };
    storeList(root, "UserMessagePush", kUserNotice, CCProtocol::kUserMsg, build,
              [](UserMsg& m) { return UserMsgHelper::getInstance()->insertMessage(m); });
}
