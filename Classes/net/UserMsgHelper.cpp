#include "net/UserMsgHelper.h"

#include <algorithm>

#include "net/UserMsg.h"
#include "state/UserData.h"

// Until the SQLite store is built the rows live in memory for the process.
namespace {
UserMsgHelper* s_helper = nullptr;

struct Row {
    long seq;
    int id, receiver, sender, isRead, isAudio, faceId;
    std::string content, stamp, audioStamp;
};
std::vector<Row> s_rows;
long s_seq = 0;

int ownId() {
    UserData* user = UserData::peekInstance();
    return user ? static_cast<int>(user->getId()) : 0;
}
}  // namespace

UserMsgHelper* UserMsgHelper::getInstance() {
    if (!s_helper) s_helper = new UserMsgHelper();
    return s_helper;
}

void UserMsgHelper::desInstance() {
    delete s_helper;
    s_helper = nullptr;
    s_rows.clear();
}

UserMsgHelper::~UserMsgHelper() { clearUserMsg(); }

bool UserMsgHelper::insertMessage(UserMsg& m) {
    s_rows.push_back({++s_seq, m.getMsgId(), m.getMsgReceiver(), m.getMsgSender(), m.getMsgIsReaded(),
                      m.getMsgIsAudio(), m.getMsgFaceId(), m.getMsgContent(), m.getMsgTimeStamp(),
                      m.getAudioTimeStamp()});
    return true;
}

bool UserMsgHelper::updateMessage(int sender) {
    for (Row& r : s_rows)
        if (r.sender == sender) r.isRead = 1;
    return true;
}

void UserMsgHelper::searchMessage(int peerId, bool onlyFromPeer) {
    clearUserMsg();
    const int me = ownId();
    std::vector<Row> rows;
    for (const Row& r : s_rows) {
        const bool keep =
            onlyFromPeer ? (r.receiver == me && r.sender == peerId) : (r.receiver == peerId || r.sender == peerId);
        if (keep) rows.push_back(r);
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.stamp != b.stamp ? a.stamp > b.stamp : a.seq > b.seq; });
    for (const Row& r : rows) {
        UserMsg* m = new UserMsg();
        m->setMsgId(r.id);
        m->setMsgReceiver(r.receiver);
        m->setMsgSender(r.sender);
        m->setMsgIsReaded(r.isRead);
        m->setMsgIsAudio(r.isAudio);
        m->setMsgFaceId(r.faceId);
        m->setMsgContent(r.content);
        m->setMsgTimeStamp(r.stamp);
        m->setAudioTimeStamp(r.audioStamp);
        m_messages.push_back(m);
    }
}

void UserMsgHelper::searchUnreadId() {
    m_unreadIds.clear();
    const int me = ownId();
    for (const Row& r : s_rows)
        if (r.isRead == 0 && r.receiver == me &&
            std::find(m_unreadIds.begin(), m_unreadIds.end(), r.sender) == m_unreadIds.end())
            m_unreadIds.push_back(r.sender);
}

void UserMsgHelper::clearUserMsg() {
    for (UserMsg* m : m_messages) m->release();
    m_messages.clear();
}

std::string UserMsgHelper::changestring(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}
