#include "protocol/WinGoldReq.h"

#include <cjson/cJSON.h>

WinGoldReq::WinGoldReq() = default;

WinGoldReq::~WinGoldReq() = default;

std::string WinGoldReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "where", m_where);
    cJSON_AddNumberToObject(object, "gold", m_gold);
    return printAndFree(object);
}

int WinGoldReq::getWhere() const { return m_where; }
void WinGoldReq::setWhere(int value) { m_where = value; }

int WinGoldReq::getGold() const { return m_gold; }
void WinGoldReq::setGold(int value) { m_gold = value; }
