#pragma once

#include "hall/WrcStandIn.h"

// The chip choice. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcChipSelect : public WrcStandIn {
public:
    static WrcChipSelect* create() { return make<WrcChipSelect>("WrcChipSelect"); }
    void gameEnterInit() { note("gameEnterInit"); }
    void setSelectMode(bool on) { note(std::string("setSelectMode ") + (on ? "1" : "0")); }
    const char* typeName() const override { return "WrcChipSelect"; }
};
