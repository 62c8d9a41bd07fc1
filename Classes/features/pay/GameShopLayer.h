#pragma once

#include <string>
#include <vector>

#include "core/AppProperty.h"
#include "features/pay/PayPopupOwner.h"
#include "features/pay/_shopinfos.h"
#include "lobby/shop/ShopLayer.h"

// The games' quick-gold shop (the table's tag 70, the hall's 110): the lobby's shop with
// the game server's six quick-buy items as page 1 (a press asks for the item, the game
// server answers), its dialogs and channel list shown through its owner game layer, and
// the fee-push hook held while it is open: a payment's result refreshes the shop and the
// owner's own gold and gems. It hands the hook back on leaving, only while it still holds
// it and only to an owner that is not being destroyed.
class GameShopLayer : public ShopLayer {
public:
    // The argument is not read: the shop opens on the gem page.
    static GameShopLayer* create(PayPopupOwner* owner, int mode);
    ~GameShopLayer() override;
    const char* typeName() const override { return "GameShopLayer"; }

    PayPopupOwner* getParentLayer() const { return m_parentLayer; }
    APP_PROPERTY(int, m_buyType, BuyType)

public:
    // The fee-push hook: the page and the amounts, then the owner's gold and gems.
    void GameShopPush();
    const std::vector<_shopinfos>& getShopInfos() const { return m_shopInfos; }
    // What the opener passed to create (the shop does not read it).
    int getMode() const { return m_mode; }

protected:
    explicit GameShopLayer(PayPopupOwner* owner);
    bool init(int mode);
    void requestLists() override;
    int itemCount(int page) const override;
    lm::Node* goldItem(int place) override;
    void goldItemPressed(int place) override;
    void showBuyTip(const std::string& tip, bool enough, std::function<void()> action) override;
    void showPayList(const std::vector<PayChannel>& channels) override;
    void showPurchaseNote(const std::string& message) override;
    // The quick-buy items come with the game's configuration: nothing to ask for.
    bool goldPageReady() const override { return true; }
    void refreshGoldPage() override {}

private:
    bool ownerAlive() const { return m_parentLayer && PayPopupOwner::alive(m_ownerWatch); }

    PayPopupOwner* m_parentLayer = nullptr;
    PayPopupOwner::Watch m_ownerWatch;
    std::vector<_shopinfos> m_shopInfos;
    int m_mode = 0;
};
