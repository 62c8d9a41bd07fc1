/*
 * Routes chat into two stores kept in one ChatLog: the history and the queue of seat bubbles.
 * Quick phrases and typed text go to both paths, voice clips only to the seats. The log's desk
 * flag steers the seat path: while it is on, a new line waits, otherwise the line shows at once. A
 * bubble turns the flag on as it starts and calls setDeskChatOver() as it ends, which turns it off
 * and shows the next line.
 */
#include "features/chat/CGameTalkChatData.h"

#include "core/ResourceLoader.h"
#include "features/chat/GameTalkChatLayer.h"
#include "features/chat/GameTalkMsgItem.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_GC_RoomSysInfo.h"
#include "table/wire/MSG_GC_UserChat.h"

std::string CGameTalkChatData::phraseKey(int32_t index) {
    // Index 52 gives "game_chat_w0" and 61 gives "game_chat_w9"; 51 and 62 give the empty key, on
    // which setUserCommonChat() drops the message.
    if (index < kPhraseFirst || index >= kPhraseFirst + kPhraseCount) return "";
    return "game_chat_w" + std::to_string(index - kPhraseFirst);
}

void CGameTalkChatData::setUserCommonChat(const MSG_GC_UserChat& chat) {
    const std::string key = phraseKey(chat.index);
    if (key.empty()) return;
    const std::string text = ResourceLoader::getInstance()->getStringByKey(key.c_str());
    historyLine(chat.userId, text);
    // The sender's own pop-up showed the bubble already.
    if (chat.userId != m_logic->getMyUserId()) addToDeskChat(GameTalkMsgItem::kText, chat.userId, text);
}

void CGameTalkChatData::setUserInputChat(const MSG_GC_RoomSysInfo& chat) {
    historyLine(chat.userId, chat.text);
    // Mine too: my text shows only when the server sends it back.
    addToDeskChat(GameTalkMsgItem::kText, chat.userId, chat.text);
}

void CGameTalkChatData::setVoiceChatMsg(const std::string& voice, int32_t userId) {
    addToDeskChat(GameTalkMsgItem::kVoice, userId, voice);
}

void CGameTalkChatData::historyLine(int32_t userId, const std::string& text) {
    const DravoGameLogic::PlayerInfo* who = m_logic->getDeskUserInfo(userId);
    if (!who) return;
    addToRoomChat(GameTalkMsgItem::kText, userId, who->gender != 0, ChatLog::cutName(who->name), text, getcurrTime());
}

void CGameTalkChatData::addToRoomChat(int kind, int32_t userId, bool gender, const std::string& name,
                                      const std::string& text, const std::string& time) {
    auto* item = new GameTalkMsgItem(kind, userId, gender, name, text, time);
    addRoomChatItem(item);
    // Gives up the reference from new; the log has to hold its own for the item to live on.
    item->release();
    if (DravoGameLayer* layer = m_logic->getParentLayer())
        if (auto* popup = dynamic_cast<GameTalkChatLayer*>(layer->getTalkChatLayer())) popup->reFreashChatHistory();
}

void CGameTalkChatData::addRoomChatItem(GameTalkMsgItem* item) { m_log.addHistory(item); }

void CGameTalkChatData::addToDeskChat(int kind, int32_t userId, const std::string& text) {
    // Senders without a seat are dropped before queuing. setDeskChatOver() asks again, since a
    // sender can leave while the line waits.
    if (!m_logic->isUserOnDesk(userId)) return;
    if (m_log.getDeskChatOn()) {
        // Gender and name stay blank because showBubble() needs only the type, the user and the
        // content.
        auto* item = new GameTalkMsgItem(kind, userId, false, "", text, getcurrTime());
        addDeskChatItem(item);
        item->release();
        return;
    }
    showBubble(kind, userId, text);
}

void CGameTalkChatData::addDeskChatItem(GameTalkMsgItem* item) { m_log.addQueued(item); }

void CGameTalkChatData::showBubble(int kind, int32_t userId, const std::string& text) {
    DravoGameLayer* layer = m_logic->getParentLayer();
    CGamePlayerManage* seats = layer ? layer->getGamePlayerManage() : nullptr;
    if (!seats) return;
    const int view = m_logic->getViewIdByUserId(userId);
    if (kind == GameTalkMsgItem::kText)
        seats->chatTxt(view, text);
    else
        seats->chatVocie(view, text);
}

void CGameTalkChatData::setDeskChatOver() {
    // Goes before the loop: the next bubble turns the flag on in its init(), and clearing it
    // afterwards would let two bubbles show together.
    m_log.setDeskChatOn(false);
    // Takes lines until one can show. With A, B and C waiting and A gone from the table, A is
    // dropped, B shows and C stays queued.
    while (ChatLine* next = m_log.takeQueued()) {
        const bool seated = m_logic->isUserOnDesk(next->getUserId());
        if (seated) showBubble(next->getType(), next->getUserId(), next->getContent());
        next->release();
        if (seated) return;
    }
}

// The pointers are borrowed, so a caller that keeps them must retain each one, as takeHistory()
// does.
std::vector<GameTalkMsgItem*> CGameTalkChatData::getRoomChatItems() const {
    std::vector<GameTalkMsgItem*> out;
    for (ChatLine* line : m_log.history()) out.push_back(static_cast<GameTalkMsgItem*>(line));
    return out;
}

std::vector<GameTalkMsgItem*> CGameTalkChatData::getDeskChatItems() const {
    std::vector<GameTalkMsgItem*> out;
    for (ChatLine* line : m_log.queued()) out.push_back(static_cast<GameTalkMsgItem*>(line));
    return out;
}
