#pragma once

#include "hall/popups/WrcStandIn.h"

// The buttons around the desk. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcDeskMenu : public WrcStandIn {
public:
    static WrcDeskMenu* create() { return make<WrcDeskMenu>("WrcDeskMenu"); }
    const char* typeName() const override { return "WrcDeskMenu"; }
};
