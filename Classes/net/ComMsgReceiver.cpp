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

void ComMsgReceiver::OwnedHook::set(const void* o, Hook h) {
    if (!h || !o) {
        owner = nullptr;
        hook = nullptr;
        return;
    }
    owner = o;
    hook = std::move(h);
}

void ComMsgReceiver::OwnedHook::clear(const void* o) {
    if (o == nullptr || o != owner) return;
    owner = nullptr;
    hook = nullptr;
}

void ComMsgReceiver::OwnedHook::call() const {
    Hook copy = hook;
    if (copy) copy();
}

void ComMsgReceiver::setFeePushNotify(const void* owner, Hook hook) { m_feePush.set(owner, std::move(hook)); }
void ComMsgReceiver::clearFeePushNotify(const void* owner) { m_feePush.clear(owner); }
void ComMsgReceiver::setGetGemNotify(const void* owner, Hook hook) { m_getGem.set(owner, std::move(hook)); }
void ComMsgReceiver::clearGetGemNotify(const void* owner) { m_getGem.clear(owner); }
void ComMsgReceiver::setOtherMessageNotify(const void* owner, Hook hook) { m_otherMessage.set(owner, std::move(hook)); }
void ComMsgReceiver::clearOtherMessageNotify(const void* owner) { m_otherMessage.clear(owner); }
void ComMsgReceiver::setGameOtherMessageNotify(const void* owner, Hook hook) {
    m_gameOtherMessage.set(owner, std::move(hook));
}
void ComMsgReceiver::clearGameOtherMessageNotify(const void* owner) { m_gameOtherMessage.clear(owner); }

void ComMsgReceiver::callFeePushNotify() { m_feePush.call(); }
