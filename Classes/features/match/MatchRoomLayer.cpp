#include "features/match/MatchRoomLayer.h"

#include "net/ComMsgReceiver.h"

MatchRoomLayer* MatchRoomLayer::create() {
    MatchRoomLayer* l = new MatchRoomLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool MatchRoomLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("MatchRoomLayer");
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { refreashMyGold(); });
    return true;
}

MatchRoomLayer::~MatchRoomLayer() {
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) receiver->clearFeePushNotify(this);
}
