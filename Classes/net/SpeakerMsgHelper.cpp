#include "net/SpeakerMsgHelper.h"

#include <algorithm>

#include "net/SpeakerMsg.h"

// Until the SQLite store is built the rows live in memory for the process.
namespace {
SpeakerMsgHelper* s_helper = nullptr;

struct Row {
    long seq;
    int id, msgClass, status, faceId;
    std::string content, stamp, sender, country;
};
std::vector<Row> s_rows;
long s_seq = 0;
}  // namespace

SpeakerMsgHelper* SpeakerMsgHelper::getInstance() {
    if (!s_helper) s_helper = new SpeakerMsgHelper();
    return s_helper;
}

void SpeakerMsgHelper::desInstance() {
    delete s_helper;
    s_helper = nullptr;
    s_rows.clear();
}

SpeakerMsgHelper::~SpeakerMsgHelper() { clearSpeakerMsg(); }

bool SpeakerMsgHelper::insertMessage(SpeakerMsg& m) {
    s_rows.push_back({++s_seq, m.getMsgId(), m.getMsgClass(), m.getMsgStatus(), m.getMsgFaceId(), m.getMsgContent(),
                      m.getMsgTimeStamp(), m.getSenderName(), m.getMsgContry()});
    return true;
}

void SpeakerMsgHelper::searchMessage() {
    clearSpeakerMsg();
    std::vector<Row> rows = s_rows;
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.stamp != b.stamp ? a.stamp > b.stamp : a.seq > b.seq; });
    for (const Row& r : rows) {
        if (static_cast<int>(m_messages.size()) >= kShown) break;
        SpeakerMsg* m = new SpeakerMsg();
        m->setMsgId(r.id);
        m->setMsgContent(r.content);
        m->setMsgClass(r.msgClass);
        m->setMsgTimeStamp(r.stamp);
        m->setMsgStatus(r.status);
        m->setSenderName(r.sender);
        m->setMsgFaceId(r.faceId);
        m->setMsgContry(r.country);
        m_messages.push_back(m);
    }
}

void SpeakerMsgHelper::clearSpeakerMsg() {
    for (SpeakerMsg* m : m_messages) m->release();
    m_messages.clear();
}
