#pragma once

#include <string>
#include <vector>

#include "lobby/dialogs/PlainPopup.h"

namespace lm {
class Object;
}
class SpeakerMsg;

// The friend list (tag 1010 on the hub): one row per friend with an unread mark, the
// latest loudspeaker line and the gift red point. A row opens the chat with that friend
// (tag 1013), its card button the friend card (tag 1012). It closes through the hub's
// stack like every lobby dialog. Its gifts button opens the friends' gold gifts. The rows scroll in a window (the list,
// tag 400), so every friend can be reached however long the list.
class FriendLayer : public PlainPopup {
public:
    static constexpr int kListTag = 400;
    static constexpr int kSpeakerTag = 401;
    static constexpr int kGiftRedTag = 402;
    // The gifts button (in its menu, 403) and the gifts pop-up it opens (child at z 1000).
    static constexpr int kGiftsMenuTag = 403;
    static constexpr int kGiftsTag = 109;
    // Rows are children 1, 2, ... of the list's container in the order of the reply; in each row:
    static constexpr int kRowNameTag = 1;
    static constexpr int kRowUnreadTag = 2;
    static constexpr int kRowMenuTag = 3;
    static constexpr int kRowChatTag = 1;
    static constexpr int kRowCardTag = 2;

    struct Friend {
        int userId;
        std::string nickname;
        bool online;
    };

    static FriendLayer* create();
    const char* typeName() const override { return "FriendLayer"; }
    ~FriendLayer() override;

    // Asks the server for the list; the reply comes to friendRspNotify.
    void getFriendList();
    // The list's reply, and an add's (a toast, then the list again).
    void friendRspNotify(lm::Object* message);
    // The gifts pop-up, once.
    void openGifts();
    // The loudspeaker line shown at the top.
    void renewUpSpeaker(SpeakerMsg* message);
    // The gift red point from the pushed settings record.
    void renewUpGiftRed();
    // The unread marks from the message store.
    void updateFriendMsg();

    const std::vector<Friend>& getFriends() const { return m_friends; }
    lm::Node* getRow(size_t index) const;
    void openChat(size_t index);
    void openCard(size_t index);

    // Some friend wrote and the user has not read it.
    static bool hasUnreadMessages();

private:
    friend class PlainPopup;
    FriendLayer() = default;
    void buildRows();

    std::vector<Friend> m_friends;
};
