#pragma once

#include "hall/WrcStandIn.h"

// The bet buttons. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcPlayMenu : public WrcStandIn {
public:
    static WrcPlayMenu* create() { return make<WrcPlayMenu>("WrcPlayMenu"); }
    void XZStart() { note("XZStart"); }
    void XZStop() { note("XZStop"); }
    const char* typeName() const override { return "WrcPlayMenu"; }
};
