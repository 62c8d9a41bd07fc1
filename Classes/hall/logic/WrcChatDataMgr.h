#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "utils/ChatLog.h"

class WrcChatMsgItem;
class WrcGameLayer;
struct MSG_WRJH_RtnRoomSysInfo;
struct MSG_WRJH_RtnUserChat;

// The hall chat of one session: the room history the chat panel lists and the desk
// bubbles, one at a time with a short queue behind it. The session feeds it from 322,
// 323, 324 and 362; the layer it shows on is the session's.
class WrcChatDataMgr {
public:
    static constexpr const char* kSystemName = "Lorix";
    static constexpr int kEmojiCount = 24;

    explicit WrcChatDataMgr(std::function<WrcGameLayer*()> layer = nullptr) : m_layer(std::move(layer)) {}
    virtual ~WrcChatDataMgr() = default;

    virtual bool getDeskChatOn() const { return m_log.getDeskChatOn(); }
    virtual void setDeskChatOn(bool on) { m_log.setDeskChatOn(on); }
    virtual int getCurTagIndx() const { return m_curTagIndx; }
    virtual void setCurTagIndx(int v) { m_curTagIndx = v; }

    void setUserCommonChat(const MSG_WRJH_RtnUserChat& chat);
    void setUserInputChat(const MSG_WRJH_RtnRoomSysInfo& chat);
    void setVoiceChatMsg(const std::string& voice, int32_t senderId, const std::string& senderName);
    void setSystemChat(const std::string& text);

    void addToRoomChat(int type, int32_t userId, bool gender, const std::string& name, const std::string& content,
                       const std::string& time);
    void addRoomChatItem(WrcChatMsgItem* item);
    void addToDeskChat(int type, int32_t userId, bool gender, const std::string& name, const std::string& content,
                       const std::string& time);
    void addDeskChatItem(WrcChatMsgItem* item);
    // A new bubble shows; one ended (the next waiting line shows, or none is on show).
    void setDeskChatStart();
    void setDeskChatOver();

    std::vector<WrcChatMsgItem*> getRoomChatItems() const;
    std::vector<WrcChatMsgItem*> getDeskChatItems() const;
    static std::string getcurrTime() { return ChatLog::currentTime(); }
    void clear() { m_log.clear(); }

    // The emoji text of an index; empty for an index that names no emoji.
    static std::string emojiContent(int32_t index);

private:
    void entry(int type, int32_t userId, const std::string& name, const std::string& content);
    // Builds the bubble; false when the line would show nothing (an emoji line without an emoji).
    bool showBubble(int type, const std::string& name, const std::string& content);
    WrcGameLayer* layer() const { return m_layer ? m_layer() : nullptr; }

    std::function<WrcGameLayer*()> m_layer;
    int m_curTagIndx = 0;
    ChatLog m_log;
};
