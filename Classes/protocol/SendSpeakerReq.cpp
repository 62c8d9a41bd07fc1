#include "protocol/SendSpeakerReq.h"

#include <utility>

#include <cjson/cJSON.h>

SendSpeakerReq::SendSpeakerReq() = default;

SendSpeakerReq::~SendSpeakerReq() = default;

std::string SendSpeakerReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddStringToObject(object, "content", content_.c_str());
    cJSON_AddNumberToObject(object, "paid", paid_);
    return printAndFree(object);
}

std::string SendSpeakerReq::getContent() const { return content_; }
void SendSpeakerReq::setContent(std::string value) { content_ = std::move(value); }

int SendSpeakerReq::getPaid() const { return paid_; }
void SendSpeakerReq::setPaid(int value) { paid_ = value; }
