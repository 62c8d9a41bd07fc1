#include "protocol/SendOrAcceptReq.h"

#include <cjson/cJSON.h>

SendOrAcceptReq::SendOrAcceptReq() = default;

SendOrAcceptReq::~SendOrAcceptReq() = default;

std::string SendOrAcceptReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendId", friendId_);
    return printAndFree(object);
}

int SendOrAcceptReq::getFriendId() const { return friendId_; }
void SendOrAcceptReq::setFriendId(int value) { friendId_ = value; }
