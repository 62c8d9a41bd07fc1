/*
 * Plugs the hall's own keep-alive request into the table's heartbeat node as its sender, and sends
 * it through the session when one exists.
 */
#include "hall/logic/WrcHeart.h"

#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "state/GameData.h"

WrcHeart* WrcHeart::create() {
    auto* h = new WrcHeart();
    if (!h->init()) {
        delete h;
        return nullptr;
    }
    h->autorelease();
    return h;
}

bool WrcHeart::init() {
    if (!CGameHeart::init()) return false;
    setSender(&WrcHeart::sendHallHeart);
    return true;
}

void WrcHeart::setParentLayer(WrcGameLayer* layer) {
    m_parentLayer = layer;
    if (layer) CGameHeart::setParentLayer(layer);
}

bool WrcHeart::sendHallHeart() {
    const TableRequest req = WrcGameMsg::sendHeartMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey());
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) {
        logic->sendRequest(req);
        return true;
    }
    // Without a session the request goes out directly, and the caller gets that call's result.
    return WrcGameMsg::sendRequest(req);
}
