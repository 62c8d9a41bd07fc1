#include "net/ComMsgReceiver.h"

namespace {
ComMsgReceiver* s_receiver = nullptr;
}

ComMsgReceiver* ComMsgReceiver::getInstance() {
    if (!s_receiver) s_receiver = new ComMsgReceiver();
    return s_receiver;
}

ComMsgReceiver* ComMsgReceiver::peekInstance() { return s_receiver; }

void ComMsgReceiver::desInstance() {
    delete s_receiver;
    s_receiver = nullptr;
}

void ComMsgReceiver::initMsgReceiver() { m_receiving = true; }

void ComMsgReceiver::uninitMsgReceiver() { m_receiving = false; }

void ComMsgReceiver::setFeePushNotify(const void* owner, Hook hook) {
    if (!hook) owner = nullptr;
    m_feePushOwner = owner;
    m_feePush = std::move(hook);
}

void ComMsgReceiver::clearFeePushNotify(const void* owner) {
    if (owner == nullptr || owner != m_feePushOwner) return;
    m_feePushOwner = nullptr;
    m_feePush = nullptr;
}

void ComMsgReceiver::callFeePushNotify() {
    // A copy: the hook may replace itself.
    Hook hook = m_feePush;
    if (hook) hook();
}
