/*
 * Adds the chosen level to the request. setLevel() stores the number unchecked, and without that
 * call level 0 is sent.
 */
#include "protocol/GetWheelRunReq.h"

#include <cjson/cJSON.h>

GetWheelRunReq::GetWheelRunReq() = default;

GetWheelRunReq::~GetWheelRunReq() = default;

std::string GetWheelRunReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "level", m_level);
    return printAndFree(object);
}

int GetWheelRunReq::getLevel() const { return m_level; }
void GetWheelRunReq::setLevel(int value) { m_level = value; }
