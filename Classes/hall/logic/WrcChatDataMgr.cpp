#include "hall/logic/WrcChatDataMgr.h"

#include "hall/wire/MSG_WRJH_RtnRoomSysInfo.h"
#include "hall/wire/MSG_WRJH_RtnUserChat.h"

void WrcChatDataMgr::setUserCommonChat(const MSG_WRJH_RtnUserChat& chat) {
    m_calls.push_back("setUserCommonChat " + std::to_string(chat.userId) + " " + std::to_string(chat.index));
}

void WrcChatDataMgr::setUserInputChat(const MSG_WRJH_RtnRoomSysInfo& chat) {
    m_calls.push_back("setUserInputChat " + std::to_string(chat.userId) + " " + chat.text);
}

void WrcChatDataMgr::setVoiceChatMsg(const std::string& voice, int32_t senderId, const std::string& senderName) {
    m_calls.push_back("setVoiceChatMsg " + std::to_string(senderId) + " " + senderName + " " + voice);
}

void WrcChatDataMgr::setSystemChat(const std::string& text) { m_calls.push_back("setSystemChat " + text); }
