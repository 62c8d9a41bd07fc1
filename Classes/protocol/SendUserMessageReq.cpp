#include "protocol/SendUserMessageReq.h"

#include <utility>

#include <cjson/cJSON.h>

SendUserMessageReq::SendUserMessageReq() = default;

SendUserMessageReq::~SendUserMessageReq() = default;

std::string SendUserMessageReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserId", friendUserId_);
    cJSON_AddStringToObject(object, "content", content_.c_str());
    return printAndFree(object);
}

int SendUserMessageReq::getFriendUserId() const { return friendUserId_; }
void SendUserMessageReq::setFriendUserId(int value) { friendUserId_ = value; }

std::string SendUserMessageReq::getContent() const { return content_; }
void SendUserMessageReq::setContent(std::string value) { content_ = std::move(value); }
