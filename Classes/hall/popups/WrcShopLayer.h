#pragma once

#include "features/pay/GameShopLayer.h"

// The hall's quick-gold shop (tag 110): the table's shop with the hall layer as its owner
// (the login configuration's quick-buy items, request 340, the hall's dialogs, its gold
// refresh after a payment).
class WrcShopLayer : public GameShopLayer {
public:
    // The argument is not read: the shop opens on the gem page.
    static WrcShopLayer* create(PayPopupOwner* owner, int tab);
    const char* typeName() const override { return "WrcShopLayer"; }

protected:
    explicit WrcShopLayer(PayPopupOwner* owner) : GameShopLayer(owner) {}
};
