/*
 * Encodes a request that carries its type tag besides whatever getJsonObject() already put in the
 * object.
 */
#include "protocol/GetHVIPAwardInfoReq.h"

#include <cjson/cJSON.h>

GetHVIPAwardInfoReq::GetHVIPAwardInfoReq() = default;

GetHVIPAwardInfoReq::~GetHVIPAwardInfoReq() = default;

std::string GetHVIPAwardInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
