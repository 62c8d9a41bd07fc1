#include "features/pay/GameShopLayer.h"

#include "features/pay/QuickBuyItems.h"
#include "net/ComMsgReceiver.h"
#include "net/MsgControl.h"
#include "utils/ComToastText.h"

GameShopLayer* GameShopLayer::create(PayPopupOwner* owner, int mode) {
    if (!owner) return nullptr;
    auto* shop = new GameShopLayer(owner);
    if (!shop->init(mode)) {
        shop->release();
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

GameShopLayer::GameShopLayer(PayPopupOwner* owner) : m_parentLayer(owner), m_ownerWatch(owner->watch()) {
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { GameShopPush(); });
    // The items are known before the pages are built.
    m_shopInfos = QuickBuyItems::fromOwner(*owner);
}

GameShopLayer::~GameShopLayer() {
    ComMsgReceiver* receiver = ComMsgReceiver::peekInstance();
    if (!receiver || receiver->getFeePushOwner() != this) return;  // someone newer holds it
    if (ownerAlive())
        m_parentLayer->takeFeePushHook();
    else
        receiver->clearFeePushNotify(this);  // the owner is going: nothing may point at it
}

bool GameShopLayer::init(int mode) {
    m_mode = mode;
    if (!ShopLayer::init()) return false;
    setName(typeName());
    return true;
}

void GameShopLayer::requestLists() {
    // Page 1 is the game server's: only the props are asked for.
    MsgControl::getInstance()->getCommodity(this, protocol_selector(ShopLayer::shopRspNotify));
}

int GameShopLayer::itemCount(int page) const {
    // Two rows of quick-buy places, empty without a configuration.
    return page == 1 ? QuickBuyItems::kCount : ShopLayer::itemCount(page);
}

lm::Node* GameShopLayer::goldItem(int place) {
    if (QuickBuyItems::indexOfPlace(m_shopInfos, place) < 0) return nullptr;
    return goldItemNode(QuickBuyItems::kTagBase + place, place + 1,
                        QuickBuyItems::getShopInfoForIndex(m_shopInfos, 1, place),
                        QuickBuyItems::getShopInfoForIndex(m_shopInfos, 0, place));
}

void GameShopLayer::goldItemPressed(int place) {
    // Never refused here: the game server's answer decides.
    if (ownerAlive()) QuickBuyItems::press(*m_parentLayer, m_shopInfos, QuickBuyItems::kTagBase + place);
}

void GameShopLayer::showBuyTip(const std::string& tip, bool, std::function<void()> action) {
    if (!ownerAlive()) return;
    PayPopupOwner* owner = m_parentLayer;
    const std::function<void(lm::Object*)> confirm = guarded([this, action] {
        if (ownerAlive()) m_parentLayer->closeDialogByKey();
        action();
    });
    const PayPopupOwner::Watch watch = m_ownerWatch;
    owner->displayDialog(
        tip,
        [owner, watch] {
            if (PayPopupOwner::alive(watch)) owner->dialogDismiss();
        },
        [confirm] { confirm(nullptr); }, true);
}

void GameShopLayer::showPayList(const std::vector<PayChannel>& channels) {
    if (!ownerAlive()) return;
    m_parentLayer->displayPaySelDialog(true);
    // A button starts its channel and leaves the list open.
    for (PayChannel c : channels) {
        const std::function<void(lm::Object*)> pay = guarded([this, c] { payBy(c); });
        m_parentLayer->displayPayAddListMenu([pay] { pay(nullptr); }, PayChannels::listFrame(c, false),
                                             PayChannels::listFrame(c, true));
    }
}

void GameShopLayer::showPurchaseNote(const std::string& message) { ComToastText::getInstance()->display(message, 24); }

void GameShopLayer::GameShopPush() {
    ShopLayer::chargeRefresh();
    // The game's own record too: its gold and gems.
    if (ownerAlive()) m_parentLayer->refreashMyGold();
}
