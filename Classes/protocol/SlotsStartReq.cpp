#include "protocol/SlotsStartReq.h"

#include <cjson/cJSON.h>

SlotsStartReq::SlotsStartReq() = default;

SlotsStartReq::~SlotsStartReq() = default;

std::string SlotsStartReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "wager", m_wager);
    return printAndFree(object);
}

int SlotsStartReq::getWager() const { return m_wager; }
void SlotsStartReq::setWager(int value) { m_wager = value; }
