#include "net/DBMsgLogic.h"

#include "net/MsgControl.h"
#include "net/SpeakerMsgHelper.h"
#include "net/UserMsgHelper.h"

namespace {
DBMsgLogic* s_store = nullptr;
}

DBMsgLogic* DBMsgLogic::getInstance() {
    if (!s_store) s_store = new DBMsgLogic();
    return s_store;
}

DBMsgLogic* DBMsgLogic::peekInstance() { return s_store; }

void DBMsgLogic::desInstance() {
    SpeakerMsgHelper::desInstance();
    UserMsgHelper::desInstance();
    delete s_store;
    s_store = nullptr;
}

void DBMsgLogic::initDBMsgLogic() { m_open = true; }

void DBMsgLogic::uninitDBMsgLogic() {
    m_open = false;
    SpeakerMsgHelper::desInstance();
    UserMsgHelper::desInstance();
}

void DBMsgLogic::setObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kSpeakerNotice, target, handler);
}

void DBMsgLogic::clearObserveSpeaker(lm::Node* target, SEL_ProtocolHandler handler) {
    if (MsgControl* mc = MsgControl::peekInstance()) mc->unregMsgCallback(kSpeakerNotice, target, handler);
}

void DBMsgLogic::setObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kSystemNotice, target, handler);
}

void DBMsgLogic::clearObserveSysMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    if (MsgControl* mc = MsgControl::peekInstance()) mc->unregMsgCallback(kSystemNotice, target, handler);
}

void DBMsgLogic::setObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kUserNotice, target, handler);
}

void DBMsgLogic::clearObserveUserMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    if (MsgControl* mc = MsgControl::peekInstance()) mc->unregMsgCallback(kUserNotice, target, handler);
}
