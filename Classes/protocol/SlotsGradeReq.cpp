#include "protocol/SlotsGradeReq.h"

#include <cjson/cJSON.h>

SlotsGradeReq::SlotsGradeReq() = default;

SlotsGradeReq::~SlotsGradeReq() = default;

std::string SlotsGradeReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
