#pragma once

#include "hall/WrcStandIn.h"

// The seven betting areas. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcChipXZRect : public WrcStandIn {
public:
    static WrcChipXZRect* create() { return make<WrcChipXZRect>("WrcChipXZRect"); }
    void gameEnterInit() { note("gameEnterInit"); }
    void gameEndWinLight() { note("gameEndWinLight"); }
    void clear() { note("clear"); }
    const char* typeName() const override { return "WrcChipXZRect"; }
};
