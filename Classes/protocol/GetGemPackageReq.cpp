#include "protocol/GetGemPackageReq.h"

#include <utility>

#include <cjson/cJSON.h>

GetGemPackageReq::GetGemPackageReq() = default;

GetGemPackageReq::~GetGemPackageReq() = default;

std::string GetGemPackageReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    if (!m_channel.empty()) cJSON_AddStringToObject(object, "channel", m_channel.c_str());
    return printAndFree(object);
}

std::string GetGemPackageReq::getChannel() const { return m_channel; }
void GetGemPackageReq::setChannel(std::string value) { m_channel = std::move(value); }
