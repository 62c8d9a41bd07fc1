/*
 * Connects the shared speaker bar to the hall: its limits and the player's gold come from the hall
 * logic, its request goes out through that logic, and its messages are shown by the parent layer.
 * With no logic or no parent, the hook concerned does nothing or returns defaults.
 */
#include "hall/popups/WrcSpeakerLayer.h"

#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Stage.h"
#include "state/GameData.h"

WrcSpeakerLayer* WrcSpeakerLayer::create() {
    auto* l = new WrcSpeakerLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool WrcSpeakerLayer::init() {
    if (!initBar()) return false;
    setName("WrcSpeakerLayer");
    setPosition(kLeft, lm::Stage::instance().getDisplaySize().height - kHeight - 6);
    return true;
}

// Filled afresh on each call, so a later change in configuration or gold is picked up. Without the
// logic object the default rules are returned.
SpeakerBar::Rules WrcSpeakerLayer::rules() const {
    Rules r;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return r;
    const WrcLoginConfig& c = logic->getLoginConfig();
    r.blocked = c.speakerBlocked;
    r.leastGold = c.speakerLeastGold;
    r.price = c.speakerPrice;
    r.gold = logic->getMyGameInfo().gold;
    return r;
}

void WrcSpeakerLayer::sendGameRequest() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance())
        logic->sendRequest(
            WrcGameMsg::sendGameSpeakerMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey()));
}

void WrcSpeakerLayer::toast(const std::string& text, float size) {
    if (m_parentLayer) m_parentLayer->displayToast(text, size);
}

void WrcSpeakerLayer::goldShortage(const std::string& text) {
    if (m_parentLayer) m_parentLayer->displayGoldNotEnoughDialog(text, false);
}
