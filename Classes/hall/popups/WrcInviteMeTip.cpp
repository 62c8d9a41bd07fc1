#include "hall/popups/WrcInviteMeTip.h"

#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "state/GameData.h"

namespace {
std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }
void send(const TableRequest& r) {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) logic->sendRequest(r);
}
}  // namespace

WrcInviteMeTip* WrcInviteMeTip::create() {
    auto* tip = new WrcInviteMeTip();
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic || !tip->initWithRecord(logic->getGameInviteMeData())) {
        tip->release();
        return nullptr;
    }
    tip->setName(tip->typeName());
    tip->autorelease();
    return tip;
}

void WrcInviteMeTip::startLeave() {
    // Through the session's own leave, so the server's closing that answers it is no error
    // (no "room closed" dialog over the loading view).
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameMsg* msg = logic ? logic->getGameMsg() : nullptr;
    if (!msg || !msg->sendLeftMsg()) send(WrcGameMsg::sendLeftMsg(sessionKey()));
    if (!m_parentLayer) return;
    // The hall is on its way out: no other exit may start a second leave.
    m_parentLayer->setExiting();
    m_parentLayer->displayLoading();
}

void WrcInviteMeTip::closeConnection() {
    if (m_parentLayer) m_parentLayer->freeConnect();
}

void WrcInviteMeTip::freeResources() {
    if (m_parentLayer) m_parentLayer->freeResourse();
}

void WrcInviteMeTip::sendRefuse() { send(WrcGameMsg::sendRefuseInviteMsg(sessionKey())); }
