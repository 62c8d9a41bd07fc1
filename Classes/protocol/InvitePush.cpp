/*
 * Decodes an invitation: who sends it, the room and game it is for, and its timeout. The base
 * class reads the status first, then each field is stored through its setter.
 */
#include "protocol/InvitePush.h"

#include <utility>

#include "protocol/DecodeJson.h"

InvitePush::InvitePush() = default;

InvitePush::~InvitePush() = default;

void InvitePush::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    setNickName(DecodeJson::jsonGetString(root, "nickname"));
    setRoomName(DecodeJson::jsonGetString(root, "roomName"));
    setFriendId(DecodeJson::jsonGetInt(root, "friendId"));
    setGameId(DecodeJson::jsonGetInt(root, "gameId"));
    // The key is all lower case, unlike "friendId" and "gameId"; InviteReq sends its own timeout
    // under the same spelling. The number is only stored, as no timer runs in this class.
    setTimeOut(DecodeJson::jsonGetInt(root, "timeout"));
}

std::string InvitePush::getNickName() const { return m_nickName; }
void InvitePush::setNickName(std::string value) { m_nickName = std::move(value); }

std::string InvitePush::getRoomName() const { return m_roomName; }
void InvitePush::setRoomName(std::string value) { m_roomName = std::move(value); }

int InvitePush::getFriendId() const { return m_friendId; }
void InvitePush::setFriendId(int value) { m_friendId = value; }

int InvitePush::getGameId() const { return m_gameId; }
void InvitePush::setGameId(int value) { m_gameId = value; }

int InvitePush::getTimeOut() const { return m_timeOut; }
void InvitePush::setTimeOut(int value) { m_timeOut = value; }
