/*
 * Encodes the type tag onto the base object; the request has no parameters of its own.
 */
#include "protocol/GetVIPAwardInfoReq.h"

#include <cjson/cJSON.h>

GetVIPAwardInfoReq::GetVIPAwardInfoReq() = default;

GetVIPAwardInfoReq::~GetVIPAwardInfoReq() = default;

std::string GetVIPAwardInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
