#include "protocol/CommodityObj.h"

#include "protocol/DecodeJson.h"

CommodityObj::CommodityObj() = default;

CommodityObj::CommodityObj(const cJSON* element) {
    m_exGold = DecodeJson::jsonGetInt(element, "exGold");
    DJNum_ = DecodeJson::jsonGetInt(element, "djNum");
}

CommodityObj::~CommodityObj() = default;

int CommodityObj::getExGold() const { return m_exGold; }
void CommodityObj::setExGold(int value) { m_exGold = value; }

int CommodityObj::getDJNum() const { return DJNum_; }
void CommodityObj::setDJNum(int value) { DJNum_ = value; }
