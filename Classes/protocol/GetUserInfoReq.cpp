#include "protocol/GetUserInfoReq.h"

#include <cjson/cJSON.h>

GetUserInfoReq::GetUserInfoReq() = default;

GetUserInfoReq::~GetUserInfoReq() = default;

std::string GetUserInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserID", friendUserID_);
    return printAndFree(object);
}

int GetUserInfoReq::getFriendUserID() const { return friendUserID_; }
void GetUserInfoReq::setFriendUserID(int value) { friendUserID_ = value; }
