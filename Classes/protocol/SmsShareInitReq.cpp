#include "protocol/SmsShareInitReq.h"

#include <cjson/cJSON.h>

SmsShareInitReq::SmsShareInitReq() = default;

SmsShareInitReq::~SmsShareInitReq() = default;

std::string SmsShareInitReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
