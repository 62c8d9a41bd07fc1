#include "protocol/ReceiveCupAwardReq.h"

#include <cjson/cJSON.h>

ReceiveCupAwardReq::ReceiveCupAwardReq() = default;

ReceiveCupAwardReq::~ReceiveCupAwardReq() = default;

std::string ReceiveCupAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
