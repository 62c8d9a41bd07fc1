/*
 * Declares an incoming message with two texts and three numbers. decode() fills them through the
 * virtual setters and the getters hand them out, the texts as copies. Before decode() the texts
 * are empty and the numbers 0.
 */
#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Push "invitePush": a friend invites the user to a table.
class InvitePush : public StatusRspMsg {
public:
    static constexpr const char* kType = "invitePush";

    InvitePush();
    ~InvitePush() override;
    // With copying deleted, hand the message on by reference or pointer.
    InvitePush(const InvitePush&) = delete;
    InvitePush& operator=(const InvitePush&) = delete;

    // Reads its keys whatever "succ" says.
    void decode(const cJSON* root);

    virtual std::string getNickName() const;
    virtual void setNickName(std::string value);
    virtual std::string getRoomName() const;
    virtual void setRoomName(std::string value);
    virtual int getFriendId() const;
    virtual void setFriendId(int value);
    virtual int getGameId() const;
    virtual void setGameId(int value);
    virtual int getTimeOut() const;
    virtual void setTimeOut(int value);

private:
    std::string m_nickName;
    std::string m_roomName;
    int m_friendId = 0;
    int m_gameId = 0;
    int m_timeOut = 0;
};
