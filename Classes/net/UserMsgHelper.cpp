/*
 * Keeps private messages in the user_message table and answers two questions from it: which
 * messages belong to a peer, and who has sent the own user something still unread. The two
 * searches fill separate lists, m_messages with owned UserMsg objects and m_unreadIds with plain
 * ids, and each search empties only its own list first. Inserts and read marks change the table
 * alone, so a list shows them only after its search runs again.
 */
#include "net/UserMsgHelper.h"

#include <sqlite3.h>

#include "net/DravoDBHelper.h"
#include "net/UserMsg.h"
#include "state/UserData.h"

namespace {

UserMsgHelper* s_helper = nullptr;

// Narrowed to int because the receiver column is bound and read as int.
int ownId() { return static_cast<int>(UserData::getInstance()->getId()); }

}  // namespace

UserMsgHelper* UserMsgHelper::getInstance() {
    if (!s_helper) s_helper = new UserMsgHelper();
    return s_helper;
}

void UserMsgHelper::desInstance() {
    delete s_helper;
    s_helper = nullptr;
}

UserMsgHelper::~UserMsgHelper() { clearUserMsg(); }

bool UserMsgHelper::insertMessage(UserMsg& m) {
    return DravoDBHelper::getInstance()->run(
        "INSERT INTO user_message (_id, content, receiver, sender, isread, datetime, isaudio, audiotime, faceid) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        [&](sqlite3_stmt* s) {
            sqlite3_bind_int(s, 1, m.getMsgId());
            DravoDBHelper::bindText(s, 2, m.getMsgContent());
            sqlite3_bind_int(s, 3, m.getMsgReceiver());
            sqlite3_bind_int(s, 4, m.getMsgSender());
            sqlite3_bind_int(s, 5, m.getMsgIsReaded());
            DravoDBHelper::bindText(s, 6, m.getMsgTimeStamp());
            sqlite3_bind_int(s, 7, m.getMsgIsAudio());
            DravoDBHelper::bindText(s, 8, m.getAudioTimeStamp());
            sqlite3_bind_int(s, 9, m.getMsgFaceId());
        });
}

bool UserMsgHelper::updateMessage(int sender) {
    // Matches on the sender alone. An id already in m_unreadIds stays there until searchUnreadId
    // runs again or clearUnreadId empties the list.
    return DravoDBHelper::getInstance()->run("UPDATE user_message SET isread = 1 WHERE sender = ?",
                                             [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, sender); });
}

void UserMsgHelper::searchMessage(int peerId, bool onlyFromPeer) {
    clearUserMsg();
    const char* sql = onlyFromPeer
                          ? "SELECT _id, content, receiver, sender, isread, datetime, isaudio, audiotime, faceid "
                            "FROM user_message WHERE receiver = ? AND sender = ? ORDER BY datetime DESC, rowid DESC"
                          : "SELECT _id, content, receiver, sender, isread, datetime, isaudio, audiotime, faceid "
                            "FROM user_message WHERE receiver = ? OR sender = ? ORDER BY datetime DESC, rowid DESC";
    DravoDBHelper::getInstance()->run(
        sql,
        [&](sqlite3_stmt* s) {
            // Both queries take two values, so one binder serves them. With own id 7 and peer 42,
            // onlyFromPeer asks for receiver 7 and sender 42; otherwise both values are 42, which
            // finds the messages in either direction.
            sqlite3_bind_int(s, 1, onlyFromPeer ? ownId() : peerId);
            sqlite3_bind_int(s, 2, peerId);
        },
        [&](sqlite3_stmt* s) {
            UserMsg* m = new UserMsg();
            m->setMsgId(sqlite3_column_int(s, 0));
            m->setMsgContent(DravoDBHelper::columnText(s, 1));
            m->setMsgReceiver(sqlite3_column_int(s, 2));
            m->setMsgSender(sqlite3_column_int(s, 3));
            m->setMsgIsReaded(sqlite3_column_int(s, 4));
            m->setMsgTimeStamp(DravoDBHelper::columnText(s, 5));
            m->setMsgIsAudio(sqlite3_column_int(s, 6));
            m->setAudioTimeStamp(DravoDBHelper::columnText(s, 7));
            m->setMsgFaceId(sqlite3_column_int(s, 8));
            m_messages.push_back(m);
        });
}

void UserMsgHelper::searchUnreadId() {
    m_unreadIds.clear();
    // Grouping gives one row per sender, and MIN(rowid) sorts by the earliest unread row of each:
    // unread rows 3, 5 and 8 from senders 12, 9 and 12 give 12, then 9.
    DravoDBHelper::getInstance()->run(
        "SELECT sender FROM user_message WHERE isread = 0 AND receiver = ? GROUP BY sender ORDER BY MIN(rowid)",
        [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, ownId()); },
        [&](sqlite3_stmt* s) { m_unreadIds.push_back(sqlite3_column_int(s, 0)); });
}

void UserMsgHelper::clearUserMsg() {
    for (UserMsg* m : m_messages) m->release();
    m_messages.clear();
}

std::string UserMsgHelper::changestring(const std::string& text) {
    std::string out;
    // Enough for a text without quotes; each quote adds one character beyond it.
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        // The quote itself is already in the output, so this adds its twin: it's becomes it''s.
        if (c == '\'') out += '\'';
    }
    return out;
}
