/*
 * Supplies the table's side of the invitation banner: the leave, disconnect, clean-up and refuse
 * steps that the base class calls in its own order and timing. Requests go through the table
 * logic, while the screen's work goes to the parent layer, which has to be set after create.
 */
#include "features/invite/GameInviteMeTip.h"

#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

namespace {
std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }
}  // namespace

GameInviteMeTip* GameInviteMeTip::create() {
    auto* tip = new GameInviteMeTip();
    if (!tip->initWithRecord(DravoGameLogic::getInstance()->getGameInviteMeData())) {
        tip->release();
        return nullptr;
    }
    tip->setName(tip->typeName());
    tip->autorelease();
    return tip;
}

void GameInviteMeTip::startLeave() {
    // The leave request goes out even without a parent; only the exit mark and loading view need
    // one.
    DravoGameLogic::getInstance()->sendRequest(DravoGameMsg::sendLeftMsg(sessionKey()));
    if (!m_parentLayer) return;
    // The table is on its way out: no other exit may start a second leave.
    m_parentLayer->setExiting();
    m_parentLayer->displayLoading();
}

void GameInviteMeTip::closeConnection() {
    if (m_parentLayer) m_parentLayer->freeConnect();
}

void GameInviteMeTip::freeResources() {
    if (m_parentLayer) m_parentLayer->freeGameRes();
}

void GameInviteMeTip::sendRefuse() {
    DravoGameLogic::getInstance()->sendRequest(DravoGameMsg::sendRefuseInviteMsg(sessionKey()));
}
