#pragma once

#include "hall/WrcStandIn.h"

// The chip stacks of the areas. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcChipStackManager : public WrcStandIn {
public:
    static WrcChipStackManager* create() { return make<WrcChipStackManager>("WrcChipStackManager"); }
    void gameStart() { note("gameStart"); }
    void gameEnd() { note("gameEnd"); }
    void totalXZPush() { note("totalXZPush"); }
    void myXZConfirmResult() { note("myXZConfirmResult"); }
    void clearMyXZGold() { note("clearMyXZGold"); }
    void clearNoWinStack() { note("clearNoWinStack"); }
    void resetStackStepTime(int v) { note("resetStackStepTime " + std::to_string(v)); }
    void clear() { note("clear"); }
    const char* typeName() const override { return "WrcChipStackManager"; }
};
