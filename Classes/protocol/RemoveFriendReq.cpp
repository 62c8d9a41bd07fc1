#include "protocol/RemoveFriendReq.h"

#include <cjson/cJSON.h>

RemoveFriendReq::RemoveFriendReq() = default;

RemoveFriendReq::~RemoveFriendReq() = default;

std::string RemoveFriendReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserId", friendUserId_);
    return printAndFree(object);
}

int RemoveFriendReq::getFriendUserId() const { return friendUserId_; }
void RemoveFriendReq::setFriendUserId(int value) { friendUserId_ = value; }
