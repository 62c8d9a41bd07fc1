/*
 * Turns incoming chat into lines for two uses: the room history that the chat panel lists, and the
 * desk bubbles. The four set methods all go through entry, which stores one item in the history
 * and either shows a bubble at once or queues a second item. The desk flag in the log decides
 * which, so setDeskChatStart and setDeskChatOver must bracket each bubble for the queue to move.
 */
#include "hall/logic/WrcChatDataMgr.h"

#include <cstdio>

#include "hall/components/WrcChatAction.h"
#include "hall/logic/WrcChatMsgItem.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/popups/WrcChatLayer.h"
#include "hall/popups/WrcChatPop.h"
#include "hall/wire/MSG_WRJH_RtnRoomSysInfo.h"
#include "hall/wire/MSG_WRJH_RtnUserChat.h"
#include "utils/EmojiMarker.h"

std::string WrcChatDataMgr::emojiContent(int32_t index) {
    // The picture is named by the two characters after the marker: 123 would show 12.
    if (index < 0 || index >= kEmojiCount) return "";
    char text[32];
    // Index 5 gives the marker followed by 05; the padding keeps the two characters the picture
    // name needs.
    std::snprintf(text, sizeof text, "%s%02d", EmojiMarker::kMarker, index);
    return text;
}

void WrcChatDataMgr::setUserCommonChat(const MSG_WRJH_RtnUserChat& chat) {
    entry(WrcChatMsgItem::kEmoji, chat.userId, chat.name, emojiContent(chat.index));
}

void WrcChatDataMgr::setUserInputChat(const MSG_WRJH_RtnRoomSysInfo& chat) {
    entry(WrcChatMsgItem::kText, chat.userId, chat.name, chat.text);
}

void WrcChatDataMgr::setVoiceChatMsg(const std::string& voice, int32_t senderId, const std::string& senderName) {
    entry(WrcChatMsgItem::kVoice, senderId, senderName, voice);
}

void WrcChatDataMgr::setSystemChat(const std::string& text) { entry(WrcChatMsgItem::kText, 0, kSystemName, text); }

void WrcChatDataMgr::entry(int type, int32_t userId, const std::string& name, const std::string& content) {
    // Name and time are worked out once, so the history line and the desk line agree.
    const std::string cut = ChatLog::cutName(name);
    const std::string time = getcurrTime();
    addToRoomChat(type, userId, false, cut, content, time);
    addToDeskChat(type, userId, false, cut, content, time);
}

void WrcChatDataMgr::addToRoomChat(int type, int32_t userId, bool gender, const std::string& name,
                                   const std::string& content, const std::string& time) {
    WrcChatMsgItem* item = new WrcChatMsgItem(type, userId, gender, name, content, time);
    addRoomChatItem(item);
    // Drops the creating reference; from here the item lives by what the log holds.
    item->release();
    // The panel is a child of the layer just while it is open, so null here is normal.
    if (WrcGameLayer* l = layer())
        if (WrcChatLayer* panel = l->getChatLayer()) panel->refreshChatHistory();
}

void WrcChatDataMgr::addRoomChatItem(WrcChatMsgItem* item) { m_log.addHistory(item); }

void WrcChatDataMgr::addToDeskChat(int type, int32_t userId, bool gender, const std::string& name,
                                   const std::string& content, const std::string& time) {
    if (type == WrcChatMsgItem::kEmoji && content.empty()) return;  // no emoji: no bubble
    // A bubble is on show, so the line waits until setDeskChatOver takes it.
    if (m_log.getDeskChatOn()) {
        WrcChatMsgItem* item = new WrcChatMsgItem(type, userId, gender, name, content, time);
        addDeskChatItem(item);
        item->release();
        return;
    }
    showBubble(type, name, content);
}

void WrcChatDataMgr::addDeskChatItem(WrcChatMsgItem* item) { m_log.addQueued(item); }

bool WrcChatDataMgr::showBubble(int type, const std::string& name, const std::string& content) {
    WrcGameLayer* l = layer();
    WrcChatPop* pop = l ? l->getChatPop() : nullptr;
    if (!pop) return false;
    WrcChatAction* bubble = WrcChatAction::create(type, name, content);
    if (!bubble) return false;
    pop->addChild(bubble);
    return true;
}

void WrcChatDataMgr::setDeskChatStart() { m_log.setDeskChatOn(true); }

void WrcChatDataMgr::setDeskChatOver() {
    m_log.setDeskChatOn(false);
    // Takes waiting lines until one shows. A line that gives no bubble is dropped, so it cannot
    // block those behind it; without a layer the whole queue drains.
    while (ChatLine* next = m_log.takeQueued()) {
        const bool shown = showBubble(next->getType(), next->getName(), next->getContent());
        // The taken line comes with a reference that must be given up here, shown or not.
        next->release();
        if (shown) return;
    }
}

std::vector<WrcChatMsgItem*> WrcChatDataMgr::getRoomChatItems() const {
    std::vector<WrcChatMsgItem*> out;
    // The cast holds because lines enter the log here just through methods that take a
    // WrcChatMsgItem. The pointers are borrowed: retain one to keep it beyond the log.
    for (ChatLine* line : m_log.history()) out.push_back(static_cast<WrcChatMsgItem*>(line));
    return out;
}

std::vector<WrcChatMsgItem*> WrcChatDataMgr::getDeskChatItems() const {
    std::vector<WrcChatMsgItem*> out;
    for (ChatLine* line : m_log.queued()) out.push_back(static_cast<WrcChatMsgItem*>(line));
    return out;
}
