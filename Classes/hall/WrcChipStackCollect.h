#pragma once

#include "hall/WrcStandIn.h"

// The collection of the won chips. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcChipStackCollect : public WrcStandIn {
public:
    static WrcChipStackCollect* create() { return make<WrcChipStackCollect>("WrcChipStackCollect"); }
    void displayMyWinChip() { note("displayMyWinChip"); }
    void collectXZChipToMe() { note("collectXZChipToMe"); }
    const char* typeName() const override { return "WrcChipStackCollect"; }
};
