#include "protocol/SendUserMessageReq.h"

#include <utility>

#include <cjson/cJSON.h>

SendUserMessageReq::SendUserMessageReq() = default;

SendUserMessageReq::~SendUserMessageReq() = default;

std::string SendUserMessageReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserId", m_friendUserId);
    cJSON_AddStringToObject(object, "content", m_content.c_str());
    return printAndFree(object);
}

int SendUserMessageReq::getFriendUserId() const { return m_friendUserId; }
void SendUserMessageReq::setFriendUserId(int value) { m_friendUserId = value; }

std::string SendUserMessageReq::getContent() const { return m_content; }
void SendUserMessageReq::setContent(std::string value) { m_content = std::move(value); }
