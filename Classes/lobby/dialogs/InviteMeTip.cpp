/*
 * Turns an invitation push into the record the shared banner works from, and on accept passes the
 * inviter and game ids to EventController.
 */
#include "lobby/dialogs/InviteMeTip.h"

#include "app/EventController.h"
#include "protocol/InvitePush.h"

// Returns null for a null push or a failed init; the result is autoreleased.
InviteMeTip* InviteMeTip::create(InvitePush* push) {
    if (!push) return nullptr;
    GameInviteMeData record;
    record.inviterName = push->getNickName();
    record.extraName = push->getRoomName();
    record.inviterId = push->getFriendId();
    record.gameId = push->getGameId();
    record.closeSeconds = push->getTimeOut();
    auto* tip = new InviteMeTip();
    if (!tip->initWithRecord(record)) {
        tip->release();
        return nullptr;
    }
    tip->setName(tip->typeName());
    tip->autorelease();
    return tip;
}

void InviteMeTip::followInviter() {
    const GameInviteMeData& r = getRecord();
    EventController::getInstance()->followUserGame(r.inviterId, r.gameId);
}
