// The daily login reward at the table: the pop-up of a push and its claim.
#include <cjson/cJSON.h>

#include <string>

#include "core/ResourceLoader.h"
#include "lm/Journal.h"
#include "lobby/dialogs/EverydayReward.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/AwardsItem.h"
#include "protocol/GetOnlineRewardRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"
#include "utils/TableText.h"
#include "utils/WaitingLayer.h"

namespace {
constexpr int kZDaily = 1000;
std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
}  // namespace

// Two ways lead to the reward. When the stored push already carries one, the pop-up opens at once;
// otherwise the server is asked, and its answer arrives later in getDailyRewardNotice. With no
// stored push nothing happens, not even the request.
void DravoGameLayer::gameOtherMessagePush() {
    OtherMessagePush* push = UserData::getInstance()->otherMessagePush;
    if (!push) return;
    // Either sign is enough: a gold amount of 1 with the flag off opens the pop-up, and so does
    // the flag with an amount of 0.
    if (push->getdailyRewardGold() >= 1 || push->getDailyRewardFlag()) {
        EverydayReward* daily = EverydayReward::create();
        if (!daily) return;
        daily->setGameLayer(this);
        // Not on the stack of pop-ups: listed for the journal's readers all the same.
        addChild(daily, kZDaily);
        lm::Journal::instance().record("popup", {{"tag", daily->getTag()}, {"name", daily->getName()}});
        return;
    }
    MsgControl::getInstance()->hasOnlineReward(0, this, protocol_selector(DravoGameLayer::getDailyRewardNotice));
}

void DravoGameLayer::lobbyOnlineRewardClaim(lm::Object*) {
    WaitingLayer::getInstance()->display();
    MsgControl::getInstance()->getOnlineReward(this, protocol_selector(DravoGameLayer::getDailyRewardNotice));
}

// Serves as the reply callback of both requests above. The waiting layer goes first, so that a
// missing or unreadable reply does not leave it covering the table.
void DravoGameLayer::getDailyRewardNotice(lm::Object* message) {
    WaitingLayer::getInstance()->dismiss();
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    // The parsed tree belongs to this method. typeItem and its string point into it, so they are
    // used before the cJSON_Delete at the end, and no return may be added between the two.
    cJSON* root = cJSON_Parse(protocol->getData());
    if (!root) return;
    const cJSON* typeItem = cJSON_GetObjectItemCaseSensitive(root, "type");
    // "hasOnlineRewardRsp" changes nothing here: the table shows no online-reward box.
    if (cJSON_IsString(typeItem) && typeItem->valuestring &&
        std::string(typeItem->valuestring) == GetOnlineRewardRsp::kType) {
        GetOnlineRewardRsp rsp;
        rsp.decode(root);
        if (rsp.getSucc() == 0) {
            UserData* user = UserData::getInstance();
            // The reply holds the new balance, not the gain, so it replaces the old one. The
            // award's own amount below is only displayed.
            user->setGold(rsp.getGold());
            refreashMyGold();
            ComToastText* toast = ComToastText::getInstance();
            if (const AwardsItem* award = rsp.getAwardsItem()) {
                // One award is shown, the first that is not zero: gold 500 together with a card
                // count of 2 shows the falling gold alone.
                if (award->getGold() != 0)
                    GoldFallLayer::getInstance()->display(award->getGold());
                else if (award->getDj_huanpai() != 0)
                    toast->display(TableText::fillNumbers(text("lobby_every_reward_1"), {award->getDj_huanpai()}));
                else if (award->getDj_toushi() != 0)
                    toast->display(text("lobby_every_reward_3"));
                else if (award->getDj_zhanbu() != 0)
                    toast->display(text("lobby_every_reward_2"));
            }
            if (OtherMessagePush* push = user->otherMessagePush) {
                // The claimed reward is wiped from the stored push; otherwise the next
                // gameOtherMessagePush would open the pop-up for it again.
                push->setdailyRewardGold(0);
                push->setDailyRewardFlag(false);
            }
        }
    }
    cJSON_Delete(root);
}
