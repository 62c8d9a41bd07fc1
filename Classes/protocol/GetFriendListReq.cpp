#include "protocol/GetFriendListReq.h"

#include <cjson/cJSON.h>

GetFriendListReq::GetFriendListReq() = default;

GetFriendListReq::~GetFriendListReq() = default;

std::string GetFriendListReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
