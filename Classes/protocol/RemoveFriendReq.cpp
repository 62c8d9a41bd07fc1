#include "protocol/RemoveFriendReq.h"

#include <cjson/cJSON.h>

RemoveFriendReq::RemoveFriendReq() = default;

RemoveFriendReq::~RemoveFriendReq() = default;

std::string RemoveFriendReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserId", m_friendUserId);
    return printAndFree(object);
}

int RemoveFriendReq::getFriendUserId() const { return m_friendUserId; }
void RemoveFriendReq::setFriendUserId(int value) { m_friendUserId = value; }
