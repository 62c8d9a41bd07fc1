/*
 * Writes loudspeaker messages to the speaker_message table and reads the newest back as SpeakerMsg
 * objects. An insert binds the fields of one message; a search releases the previous records, then
 * its row handler appends new ones to m_messages. Callers run searchMessage first and then take
 * the list, which is empty until then.
 */
#include "net/SpeakerMsgHelper.h"

#include <sqlite3.h>

#include "net/DravoDBHelper.h"
#include "net/SpeakerMsg.h"

namespace {
SpeakerMsgHelper* s_helper = nullptr;
}

SpeakerMsgHelper* SpeakerMsgHelper::getInstance() {
    if (!s_helper) s_helper = new SpeakerMsgHelper();
    return s_helper;
}

void SpeakerMsgHelper::desInstance() {
    delete s_helper;
    // Without the reset getInstance would hand out the deleted object; with it, the next call
    // builds a new, empty helper.
    s_helper = nullptr;
}

SpeakerMsgHelper::~SpeakerMsgHelper() { clearSpeakerMsg(); }

bool SpeakerMsgHelper::insertMessage(SpeakerMsg& m) {
    return DravoDBHelper::getInstance()->run(
        "INSERT INTO speaker_message (_id, content, class, datetime, status, sender, faceid, contry) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        [&](sqlite3_stmt* s) {
            // Bind positions count from 1, while the column indexes in searchMessage count from 0.
            sqlite3_bind_int(s, 1, m.getMsgId());
            DravoDBHelper::bindText(s, 2, m.getMsgContent());
            sqlite3_bind_int(s, 3, m.getMsgClass());
            DravoDBHelper::bindText(s, 4, m.getMsgTimeStamp());
            sqlite3_bind_int(s, 5, m.getMsgStatus());
            DravoDBHelper::bindText(s, 6, m.getSenderName());
            sqlite3_bind_int(s, 7, m.getMsgFaceId());
            DravoDBHelper::bindText(s, 8, m.getMsgContry());
        });
}

void SpeakerMsgHelper::searchMessage() {
    clearSpeakerMsg();
    DravoDBHelper::getInstance()->run(
        "SELECT _id, content, class, datetime, status, sender, faceid, contry FROM speaker_message "
        "ORDER BY datetime DESC, rowid DESC LIMIT 30",
        nullptr, [&](sqlite3_stmt* s) {
            // With 12 rows stored, the first ten become records and the last two are passed over.
            if (static_cast<int>(m_messages.size()) >= kShown) return;
            SpeakerMsg* m = new SpeakerMsg();
            m->setMsgId(sqlite3_column_int(s, 0));
            m->setMsgContent(DravoDBHelper::columnText(s, 1));
            m->setMsgClass(sqlite3_column_int(s, 2));
            m->setMsgTimeStamp(DravoDBHelper::columnText(s, 3));
            m->setMsgStatus(sqlite3_column_int(s, 4));
            m->setSenderName(DravoDBHelper::columnText(s, 5));
            m->setMsgFaceId(sqlite3_column_int(s, 6));
            m->setMsgContry(DravoDBHelper::columnText(s, 7));
            m_messages.push_back(m);
        });
}

void SpeakerMsgHelper::clearSpeakerMsg() {
    // Lists handed out by getSpeakerMsgs share these pointers, and the helper's hold on them ends
    // here.
    for (SpeakerMsg* m : m_messages) m->release();
    m_messages.clear();
}
