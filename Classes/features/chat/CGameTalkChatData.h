#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utils/ChatLog.h"

class DravoGameLogic;
class GameTalkMsgItem;
struct MSG_GC_UserChat;
struct MSG_GC_RoomSysInfo;

// The chat of the current table: the history the chat pop-up lists (20 lines) and the
// seat bubbles waiting their turn (8), one bubble on show at a time across all seats.
// Fed by 4009 (quick phrases), 4020 (typed text) and 4021 (voice). Main thread.
class CGameTalkChatData {
public:
    static constexpr int kPhraseFirst = 52;
    static constexpr int kPhraseCount = 10;

    explicit CGameTalkChatData(DravoGameLogic* logic) : m_logic(logic) {}
    virtual ~CGameTalkChatData() = default;
    CGameTalkChatData(const CGameTalkChatData&) = delete;
    CGameTalkChatData& operator=(const CGameTalkChatData&) = delete;

    virtual bool getDeskChatOn() const { return m_log.getDeskChatOn(); }
    virtual void setDeskChatOn(bool on) { m_log.setDeskChatOn(on); }
    virtual int getCurTagIndx() const { return m_curTagIndx; }
    virtual void setCurTagIndx(int v) { m_curTagIndx = v; }

    void setUserCommonChat(const MSG_GC_UserChat& chat);
    void setUserInputChat(const MSG_GC_RoomSysInfo& chat);
    void setVoiceChatMsg(const std::string& voice, int32_t userId);

    void addToDeskChat(int kind, int32_t userId, const std::string& text);
    void addDeskChatItem(GameTalkMsgItem* item);
    void addToRoomChat(int kind, int32_t userId, bool gender, const std::string& name, const std::string& text,
                       const std::string& time);
    void addRoomChatItem(GameTalkMsgItem* item);
    // A seat bubble began; one ended (the next waiting line of a seated sender shows).
    void setDeskChatStart() { m_log.setDeskChatOn(true); }
    void setDeskChatOver();

    std::vector<GameTalkMsgItem*> getRoomChatItems() const;
    std::vector<GameTalkMsgItem*> getDeskChatItems() const;
    static std::string getcurrTime() { return ChatLog::currentTime(); }
    void clear() { m_log.clear(); }

    // The string key of a quick phrase's chat index ("game_chat_w0".."game_chat_w9"); "" for
    // any other index.
    static std::string phraseKey(int32_t index);

private:
    // A history line for a sender the table knows (nothing for one it does not).
    void historyLine(int32_t userId, const std::string& text);
    void showBubble(int kind, int32_t userId, const std::string& text);

    DravoGameLogic* m_logic;
    int m_curTagIndx = 0;
    ChatLog m_log;
};
