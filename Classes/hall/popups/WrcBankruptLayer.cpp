/*
 * Builds the pop-up for its owner, autoreleased, or null when initialisation fails.
 */
#include "hall/popups/WrcBankruptLayer.h"

WrcBankruptLayer* WrcBankruptLayer::create(PayPopupOwner* owner) {
    auto* l = new WrcBankruptLayer();
    if (!l->initWithOwner(owner)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}
