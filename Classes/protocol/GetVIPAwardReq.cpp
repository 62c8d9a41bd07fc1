/*
 * Builds the request text from the base class's JSON object plus its "type" key.
 */
#include "protocol/GetVIPAwardReq.h"

#include <cjson/cJSON.h>

GetVIPAwardReq::GetVIPAwardReq() = default;

GetVIPAwardReq::~GetVIPAwardReq() = default;

std::string GetVIPAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
