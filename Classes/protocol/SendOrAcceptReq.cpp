#include "protocol/SendOrAcceptReq.h"

#include <cjson/cJSON.h>

SendOrAcceptReq::SendOrAcceptReq() = default;

SendOrAcceptReq::~SendOrAcceptReq() = default;

std::string SendOrAcceptReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendId", m_friendId);
    return printAndFree(object);
}

int SendOrAcceptReq::getFriendId() const { return m_friendId; }
void SendOrAcceptReq::setFriendId(int value) { m_friendId = value; }
