/*
 * Builds the table's component tree and finds each component again by its tag, so the layer keeps
 * no member pointers to them. create runs init, which makes the four components and links the
 * seats and the deal node to this layer before adding them. The auto-play overlay is made on
 * demand and found the same way.
 */
#include "table/DravoGameLayer.h"

#include "table/CGameDeskPoker.h"
#include "table/CGamePlayMenu.h"
#include "table/CGamePlaySendCard.h"
#include "table/CGamePlayerManage.h"
#include "table/GamePlayTrust.h"

DravoGameLayer* DravoGameLayer::create() {
    auto* l = new DravoGameLayer();
    if (!l->init()) {
        // The layer is not in the autorelease pool yet, so it is deleted directly.
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool DravoGameLayer::init() {
    if (!lm::Layer::init()) return false;
    CGameDeskPoker* board = CGameDeskPoker::create();
    CGamePlayMenu* menu = CGamePlayMenu::create();
    CGamePlayerManage* seats = CGamePlayerManage::create();
    CGamePlaySendCard* deal = CGamePlaySendCard::create();
    // All four are made before the first is added, so a failure leaves no half-filled layer.
    if (!board || !menu || !seats || !deal) return false;
    addChild(board, 5, kTagDeskPoker);
    addChild(menu, 30, kTagPlayMenu);
    seats->setParentLayer(this);
    addChild(seats, CGamePlayerManage::kZOrder, CGamePlayerManage::kTag);
    deal->setParentLayer(this);
    addChild(deal, CGamePlaySendCard::kZOrder, CGamePlaySendCard::kTag);
    return true;
}

CGamePlayerManage* DravoGameLayer::getGamePlayerManage() const {
    // A child of another type under the tag gives null, as a missing one does.
    return dynamic_cast<CGamePlayerManage*>(getChildByTag(CGamePlayerManage::kTag));
}
CGameDeskPoker* DravoGameLayer::getGameDeskPoker() const {
    return dynamic_cast<CGameDeskPoker*>(getChildByTag(kTagDeskPoker));
}
CGamePlayMenu* DravoGameLayer::getGamePlayMenu() const {
    return dynamic_cast<CGamePlayMenu*>(getChildByTag(kTagPlayMenu));
}
CGamePlaySendCard* DravoGameLayer::getGamePlaySendCard() const {
    return dynamic_cast<CGamePlaySendCard*>(getChildByTag(CGamePlaySendCard::kTag));
}

void DravoGameLayer::displayGameTrust() {
    // A second call while the overlay is up finds it by tag and does nothing.
    if (getChildByTag(GamePlayTrust::kTag)) return;
    if (GamePlayTrust* t = GamePlayTrust::create()) addChild(t, GamePlayTrust::kZOrder, GamePlayTrust::kTag);
}

void DravoGameLayer::gameTrustDismiss() {
    if (auto* t = dynamic_cast<GamePlayTrust*>(getChildByTag(GamePlayTrust::kTag))) t->dismiss();
}
