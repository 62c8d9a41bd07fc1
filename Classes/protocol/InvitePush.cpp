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
    setTimeOut(DecodeJson::jsonGetInt(root, "timeout"));
}

std::string InvitePush::getNickName() const { return nickName_; }
void InvitePush::setNickName(std::string value) { nickName_ = std::move(value); }

std::string InvitePush::getRoomName() const { return roomName_; }
void InvitePush::setRoomName(std::string value) { roomName_ = std::move(value); }

int InvitePush::getFriendId() const { return friendId_; }
void InvitePush::setFriendId(int value) { friendId_ = value; }

int InvitePush::getGameId() const { return gameId_; }
void InvitePush::setGameId(int value) { gameId_ = value; }

int InvitePush::getTimeOut() const { return timeOut_; }
void InvitePush::setTimeOut(int value) { timeOut_ = value; }
