/*
 * Builds the request text from the base class's JSON object, with "type" the only key added.
 */
#include "protocol/NewHandTeachOverReq.h"

#include <cjson/cJSON.h>

NewHandTeachOverReq::NewHandTeachOverReq() = default;

NewHandTeachOverReq::~NewHandTeachOverReq() = default;

std::string NewHandTeachOverReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
