#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MSG_WRJH_RtnRoomSysInfo;
struct MSG_WRJH_RtnUserChat;

// The hall chat store, owned by the session. A stand-in until the chat is
// built: each entry point notes its call.
class WrcChatDataMgr {
public:
    void setUserCommonChat(const MSG_WRJH_RtnUserChat& chat);
    void setUserInputChat(const MSG_WRJH_RtnRoomSysInfo& chat);
    void setVoiceChatMsg(const std::string& voice, int32_t senderId, const std::string& senderName);
    void setSystemChat(const std::string& text);

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};
