/*
 * Holds one shared logic object, made on first demand; after desInstance() pointers fetched
 * earlier are dead.
 */
#include "hall/WrcGameLogic.h"

namespace {
WrcGameLogic* s_logic = nullptr;
}

WrcGameLogic* WrcGameLogic::getInstance() {
    if (!s_logic) s_logic = new WrcGameLogic();
    return s_logic;
}

WrcGameLogic* WrcGameLogic::peekInstance() { return s_logic; }

void WrcGameLogic::desInstance() {
    delete s_logic;
    s_logic = nullptr;
}
