#include "protocol/InviteReq.h"

#include <cjson/cJSON.h>

InviteReq::InviteReq(int friendId, int timeOut) : friendId_(friendId), timeOut_(timeOut) {}

InviteReq::~InviteReq() = default;

std::string InviteReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendId", friendId_);
    cJSON_AddNumberToObject(object, "timeout", timeOut_);
    return printAndFree(object);
}

int InviteReq::getFriendId() const { return friendId_; }
void InviteReq::setFriendId(int value) { friendId_ = value; }

int InviteReq::getTimeOut() const { return timeOut_; }
void InviteReq::setTimeOut(int value) { timeOut_ = value; }
