#include "protocol/SendSpeakerReq.h"

#include <utility>

#include <cjson/cJSON.h>

SendSpeakerReq::SendSpeakerReq() = default;

SendSpeakerReq::~SendSpeakerReq() = default;

std::string SendSpeakerReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddStringToObject(object, "content", m_content.c_str());
    cJSON_AddNumberToObject(object, "paid", m_paid);
    return printAndFree(object);
}

std::string SendSpeakerReq::getContent() const { return m_content; }
void SendSpeakerReq::setContent(std::string value) { m_content = std::move(value); }

int SendSpeakerReq::getPaid() const { return m_paid; }
void SendSpeakerReq::setPaid(int value) { m_paid = value; }
