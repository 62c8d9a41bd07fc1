#include "hall/WrcGameLayer.h"

#include "hall/WrcGameLogic.h"
#include "net/ComMsgReceiver.h"

WrcGameLayer* WrcGameLayer::create() {
    WrcGameLayer* l = new WrcGameLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool WrcGameLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("WrcGameLayer");
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { refreashMyGold(); });
    return true;
}

WrcGameLayer::~WrcGameLayer() {
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) receiver->clearFeePushNotify(this);
    WrcGameLogic::desInstance();
}
