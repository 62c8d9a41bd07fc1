#pragma once

#include "features/pay/GameBankruptLayer.h"

// The hall's bankruptcy relief (tag 151): the table's pop-up with the hall layer as its
// owner (the hall's record 350, request 351, its dialogs and its quick-gold shop).
class WrcBankruptLayer : public GameBankruptLayer {
public:
    static WrcBankruptLayer* create(PayPopupOwner* owner);
    const char* typeName() const override { return "WrcBankruptLayer"; }

protected:
    WrcBankruptLayer() = default;
};
