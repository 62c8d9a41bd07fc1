#include "net/DBMsgLogic.h"

namespace {
DBMsgLogic* s_store = nullptr;
}

DBMsgLogic* DBMsgLogic::getInstance() {
    if (!s_store) s_store = new DBMsgLogic();
    return s_store;
}

DBMsgLogic* DBMsgLogic::peekInstance() { return s_store; }

void DBMsgLogic::desInstance() {
    delete s_store;
    s_store = nullptr;
}

void DBMsgLogic::initDBMsgLogic() { m_open = true; }

void DBMsgLogic::uninitDBMsgLogic() { m_open = false; }
