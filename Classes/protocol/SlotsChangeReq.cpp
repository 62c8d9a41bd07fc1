#include "protocol/SlotsChangeReq.h"

#include <cjson/cJSON.h>

SlotsChangeReq::SlotsChangeReq() = default;

SlotsChangeReq::~SlotsChangeReq() = default;

std::string SlotsChangeReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "index", m_index);
    return printAndFree(object);
}

int SlotsChangeReq::getIndex() const { return m_index; }
void SlotsChangeReq::setIndex(int value) { m_index = value; }
