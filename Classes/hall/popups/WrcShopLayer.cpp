/*
 * Creates the shop popup for an owner, refusing a null one before anything is allocated.
 */
#include "hall/popups/WrcShopLayer.h"

WrcShopLayer* WrcShopLayer::create(PayPopupOwner* owner, int tab) {
    if (!owner) return nullptr;
    auto* shop = new WrcShopLayer(owner);
    if (!shop->init(tab)) {
        shop->release();
        return nullptr;
    }
    shop->autorelease();
    return shop;
}
