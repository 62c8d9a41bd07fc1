#pragma once

#include <string>

#include "lobby/dialogs/PlainPopup.h"

namespace lm {
class EditBox;
class Object;
}  // namespace lm

// The chat with one friend (tag 1013 on the hub): the conversation from the message
// store in a scrolling window (tag 400), oldest line at the top and the newest on screen,
// marked read when shown; what the user writes is stored
// and sent. It follows the store's private-message notices while it is open.
class ChatLayer : public PlainPopup {
public:
    static constexpr int kLinesTag = 400;
    static constexpr int kEditTag = 401;

    static ChatLayer* create(int friendId, const std::string& nickname);
    const char* typeName() const override { return "ChatLayer"; }
    ~ChatLayer() override;

    int getFriendId() const { return m_friendId; }
    // Stores and sends one line; an empty text does nothing.
    void sendText(const std::string& words);
    // The conversation again from the store, marked read.
    void reloadConversation();
    void chatUserNotice(lm::Object* message);
    void sendRsp(lm::Object* message);
    lm::EditBox* getEditBox() const;

private:
    friend class PlainPopup;
    ChatLayer() = default;

    int m_friendId = 0;
};
