#pragma once

#include "net/CCCallBack.h"

// The message store of pushed loudspeaker, system and private messages, announced as the
// local notices below. Until the store is built it knows whether it is open and registers
// the notices' observers.
class DBMsgLogic {
public:
    static constexpr const char* kSpeakerNotice = "SpeakerMessageNotice";
    static constexpr const char* kSystemNotice = "SystemMessageNotice";
    static constexpr const char* kUserNotice = "UserMessageNotice";

    static DBMsgLogic* getInstance();
    // Null while none was made.
    static DBMsgLogic* peekInstance();
    static void desInstance();

    void initDBMsgLogic();
    void uninitDBMsgLogic();
    bool isOpen() const { return m_open; }

    void setObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler);
    void clearObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler);
    void setObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void clearObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void setObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void clearObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler);

private:
    DBMsgLogic() = default;

    bool m_open = false;
};
