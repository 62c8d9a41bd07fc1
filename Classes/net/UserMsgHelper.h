#pragma once

#include <string>
#include <vector>

class UserMsg;

// The private messages of the store: conversations, the read marks and the senders of
// unread messages to the own user. The records of the last search are the helper's.
class UserMsgHelper {
public:
    static UserMsgHelper* getInstance();
    static void desInstance();

    bool insertMessage(UserMsg& message);
    // Marks read every message from that sender.
    bool updateMessage(int sender);
    // With onlyFromPeer set: what the peer sent to the own user; else every message to or
    // from the peer. Newest first (equal times: the later stored first).
    void searchMessage(int peerId, bool onlyFromPeer);
    // The distinct senders of unread messages to the own user, in the order they first wrote.
    void searchUnreadId();
    std::vector<UserMsg*> getUserMsgs() const { return m_messages; }
    std::vector<int> getUnreadIds() const { return m_unreadIds; }
    void clearUserMsg();
    void clearUnreadId() { m_unreadIds.clear(); }

    // Every single quote doubled. Stored values are bound, so nothing needs it.
    static std::string changestring(const std::string& text);

    ~UserMsgHelper();

private:
    UserMsgHelper() = default;
    std::vector<UserMsg*> m_messages;
    std::vector<int> m_unreadIds;
};
