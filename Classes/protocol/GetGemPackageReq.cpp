#include "protocol/GetGemPackageReq.h"

#include <utility>

#include <cjson/cJSON.h>

GetGemPackageReq::GetGemPackageReq() = default;

GetGemPackageReq::~GetGemPackageReq() = default;

std::string GetGemPackageReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    if (!channel_.empty()) cJSON_AddStringToObject(object, "channel", channel_.c_str());
    return printAndFree(object);
}

std::string GetGemPackageReq::getChannel() const { return channel_; }
void GetGemPackageReq::setChannel(std::string value) { channel_ = std::move(value); }
