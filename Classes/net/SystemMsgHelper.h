#pragma once

#include <vector>

class SystemMsg;

// The system messages of the store; the records of the last search are the helper's.
class SystemMsgHelper {
public:
    static SystemMsgHelper* getInstance();
    static void desInstance();

    bool insertMessage(SystemMsg& message);
    // Every row, oldest first.
    void searchMessage();
    std::vector<SystemMsg*> getSystemMsgs() const { return m_messages; }
    void clearSystemMsg();

    ~SystemMsgHelper();

private:
    SystemMsgHelper() = default;
    std::vector<SystemMsg*> m_messages;
};
