#pragma once

#include "features/FeatureStandIn.h"

// The hall's bankruptcy relief. Until it is built: the least pop-up, named, with a close action.
class WrcBankruptLayer : public FeatureStandIn {
public:
    static WrcBankruptLayer* create() { return make<WrcBankruptLayer>("WrcBankruptLayer"); }
    const char* typeName() const override { return "WrcBankruptLayer"; }
};
