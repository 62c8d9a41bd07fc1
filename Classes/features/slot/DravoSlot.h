#pragma once

#include "features/FeatureStandIn.h"

// The slot machine. Until it is built: the least pop-up, named, with a close action.
class DravoSlot : public FeatureStandIn {
public:
    static DravoSlot* create() { return make<DravoSlot>("DravoSlot"); }
    const char* typeName() const override { return "DravoSlot"; }
};
