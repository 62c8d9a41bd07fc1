#include "protocol/CommodityObj.h"

#include "protocol/DecodeJson.h"

CommodityObj::CommodityObj() = default;

CommodityObj::CommodityObj(const cJSON* element) {
    exGold_ = DecodeJson::jsonGetInt(element, "exGold");
    DJNum_ = DecodeJson::jsonGetInt(element, "djNum");
}

CommodityObj::~CommodityObj() = default;

int CommodityObj::getExGold() const { return exGold_; }
void CommodityObj::setExGold(int value) { exGold_ = value; }

int CommodityObj::getDJNum() const { return DJNum_; }
void CommodityObj::setDJNum(int value) { DJNum_ = value; }
