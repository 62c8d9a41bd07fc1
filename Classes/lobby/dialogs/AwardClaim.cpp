/*
 * Settles a claim by its success code: anything but zero leaves the user's data alone, while zero
 * overwrites the stored totals and hands the added gold to the animation.
 */
#include "lobby/dialogs/AwardClaim.h"

#include "protocol/AwardClaimRsp.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"

bool AwardClaim::settle(const AwardClaimRsp& reply) {
    if (reply.getSucc() != 0) {
        ComToastText::getInstance()->display(reply.getEmsg(), 24);
        return false;
    }
    apply(reply);
    return true;
}

void AwardClaim::apply(const AwardClaimRsp& reply) {
    UserData* user = UserData::getInstance();
    user->setGold(reply.getGold());
    user->setGem(reply.getGem());
    GoldFallLayer::getInstance()->display(reply.getAddGold());
}
