#pragma once

#include "lm/Node.h"
#include "net/CCCallBack.h"

struct cJSON;

// The message store: every pushed loudspeaker, system and private message is stored and
// then announced as a local notice ("SpeakerMessageNotice", "SystemMessageNotice",
// "UserMessageNotice") that carries the stored record. Main thread only.
class DBMsgLogic : public lm::Node {
public:
    static constexpr const char* kSpeakerNotice = "SpeakerMessageNotice";
    static constexpr const char* kSystemNotice = "SystemMessageNotice";
    static constexpr const char* kUserNotice = "UserMessageNotice";

    static DBMsgLogic* getInstance();
    // Null while none was made.
    static DBMsgLogic* peekInstance();
    static void desInstance();

    // Opens the database and registers msgNotify under the three message pushes.
    void initDBMsgLogic();
    // Removes the registrations, closes the database, deletes the three table helpers.
    void uninitDBMsgLogic();
    // True while the store holds an open, writable database.
    bool isOpen() const;

    void setObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler);
    void clearObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler);
    void setObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void clearObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void setObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void clearObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler);

    // The handler registered with MsgControl: a CCProtocol holding a JSON text.
    void msgNotify(lm::Object* message);

    ~DBMsgLogic() override;

private:
    DBMsgLogic() = default;
    void insertSpeakerMsg(const cJSON* root);
    void insertSystemMsg(const cJSON* root);
    void insertUserMsg(const cJSON* root);
};
