/*
 * Encodes the claim, for which encode() adds just the type tag to the object from getJsonObject().
 */
#include "protocol/GetHVIPAwardReq.h"

#include <cjson/cJSON.h>

GetHVIPAwardReq::GetHVIPAwardReq() = default;

GetHVIPAwardReq::~GetHVIPAwardReq() = default;

std::string GetHVIPAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
