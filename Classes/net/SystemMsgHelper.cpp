/*
 * Stores system messages in the system_message table and reads the whole table back as SystemMsg
 * objects. A search empties m_messages through clearSystemMsg and refills it row by row, so
 * callers search first and fetch the list afterwards. An insert does not touch that list.
 */
#include "net/SystemMsgHelper.h"

#include <sqlite3.h>

#include "net/DravoDBHelper.h"
#include "net/SystemMsg.h"

namespace {
SystemMsgHelper* s_helper = nullptr;
}

SystemMsgHelper* SystemMsgHelper::getInstance() {
    if (!s_helper) s_helper = new SystemMsgHelper();
    return s_helper;
}

void SystemMsgHelper::desInstance() {
    delete s_helper;
    s_helper = nullptr;
}

SystemMsgHelper::~SystemMsgHelper() { clearSystemMsg(); }

bool SystemMsgHelper::insertMessage(SystemMsg& m) {
    return DravoDBHelper::getInstance()->run(
        "INSERT INTO system_message (_id, title, content, datetime) VALUES (?, ?, ?, ?)", [&](sqlite3_stmt* s) {
            sqlite3_bind_int(s, 1, m.getMsgId());
            DravoDBHelper::bindText(s, 2, m.getMsgTitle());
            DravoDBHelper::bindText(s, 3, m.getMsgContent());
            DravoDBHelper::bindText(s, 4, m.getMsgTimeStamp());
        });
}

void SystemMsgHelper::searchMessage() {
    // The row handler only appends, so without this clear a second search would list the earlier
    // records again.
    clearSystemMsg();
    DravoDBHelper::getInstance()->run(
        "SELECT _id, title, content, datetime FROM system_message ORDER BY datetime ASC, rowid ASC", nullptr,
        [&](sqlite3_stmt* s) {
            SystemMsg* m = new SystemMsg();
            m->setMsgId(sqlite3_column_int(s, 0));
            m->setMsgTitle(DravoDBHelper::columnText(s, 1));
            m->setMsgContent(DravoDBHelper::columnText(s, 2));
            m->setMsgTimeStamp(DravoDBHelper::columnText(s, 3));
            m_messages.push_back(m);
        });
}

void SystemMsgHelper::clearSystemMsg() {
    // Releasing comes before clearing because the vector holds plain pointers and would drop them
    // unreleased.
    for (SystemMsg* m : m_messages) m->release();
    m_messages.clear();
}
