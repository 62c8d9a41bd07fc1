#include "protocol/AddFriendReq.h"

#include <cjson/cJSON.h>

AddFriendReq::AddFriendReq() = default;

AddFriendReq::~AddFriendReq() = default;

std::string AddFriendReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserId", friendUserId_);
    return printAndFree(object);
}

int AddFriendReq::getFriendUserId() const { return friendUserId_; }
void AddFriendReq::setFriendUserId(int value) { friendUserId_ = value; }
