/*
 * Makes the single table logic on first use and keeps valid requests in sending order; desInstance
 * discards them with it.
 */
#include "table/DravoGameLogic.h"

namespace {
DravoGameLogic* g_logic = nullptr;
}

DravoGameLogic* DravoGameLogic::getInstance() {
    if (!g_logic) g_logic = new DravoGameLogic();
    return g_logic;
}

void DravoGameLogic::desInstance() {
    delete g_logic;
    g_logic = nullptr;
}

void DravoGameLogic::sendRequest(const TableRequest& request) {
    if (request.valid()) m_sent.push_back(request);
}
